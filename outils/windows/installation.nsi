; The installer of Suites numériques for Windows 10 and 11 (64 bits), in French: for the whole
; computer (asked of an administrator) or for this account alone, a Start menu entry, and an
; uninstaller that removes the program and leaves the class folder and the pupils' files.
; makensis -DVERSION=1.0.0 -DDOSSIER=<the program's folder> -DSORTIE=<installer.exe> installation.nsi
Unicode true
Target amd64-unicode
SetCompressor /SOLID lzma

!define NOM "Suites numériques"
!define CLE "Software\Microsoft\Windows\CurrentVersion\Uninstall\SuitesNumeriques"

!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_INSTALLMODE_INSTDIR "Suites numeriques"
!define MULTIUSER_USE_PROGRAMFILES64
!include MultiUser.nsh
!include MUI2.nsh
!include x64.nsh

Name "${NOM}"
OutFile "${SORTIE}"
RequestExecutionLevel user
BrandingText "${NOM} ${VERSION}"

!define MUI_ICON "${DOSSIER}\suites-numeriques.ico"
!define MUI_UNICON "${DOSSIER}\suites-numeriques.ico"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!define MUI_FINISHPAGE_RUN "$INSTDIR\suites-numeriques-lanceur.exe"
!define MUI_FINISHPAGE_RUN_TEXT "Lancer ${NOM}"
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "French"

Function .onInit
    ${IfNot} ${RunningX64}
        MessageBox MB_ICONSTOP "${NOM} demande une version 64 bits de Windows." /SD IDOK
        Abort
    ${EndIf}
    !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
    !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "${NOM}"
    SetOutPath "$INSTDIR"
    File /r "${DOSSIER}\*.*"
    WriteUninstaller "$INSTDIR\desinstaller.exe"
    CreateShortcut "$SMPROGRAMS\${NOM}.lnk" "$INSTDIR\suites-numeriques-lanceur.exe" "" \
        "$INSTDIR\suites-numeriques.ico"
    WriteRegStr SHCTX "${CLE}" "DisplayName" "${NOM}"
    WriteRegStr SHCTX "${CLE}" "DisplayVersion" "${VERSION}"
    WriteRegStr SHCTX "${CLE}" "DisplayIcon" "$INSTDIR\suites-numeriques.ico"
    WriteRegStr SHCTX "${CLE}" "InstallLocation" "$INSTDIR"
    WriteRegStr SHCTX "${CLE}" "UninstallString" '"$INSTDIR\desinstaller.exe" /$MultiUser.InstallMode'
    WriteRegStr SHCTX "${CLE}" "QuietUninstallString" '"$INSTDIR\desinstaller.exe" /$MultiUser.InstallMode /S'
    WriteRegDWORD SHCTX "${CLE}" "NoModify" 1
    WriteRegDWORD SHCTX "${CLE}" "NoRepair" 1
    ; For the whole computer, the configuration's folder is shut to the pupils' accounts: by
    ; default every account may add files in C:\ProgramData's folders (a classes.conf, a code).
    ${If} $MultiUser.InstallMode == "AllUsers"
        ExecWait '"$INSTDIR\suites-numeriques-lanceur.exe" --proteger-configuration --silencieux' $0
        ${If} $0 != 0
            MessageBox MB_ICONEXCLAMATION "Le dossier de la configuration de l'école \
                ($APPDATA\${NOM}) n'a pas pu être fermé aux comptes des élèves. \
                Lancez « suites-numeriques-lanceur.exe --proteger-configuration » en \
                administrateur." /SD IDOK
        ${EndIf}
    ${EndIf}
SectionEnd

; Only what the installer put there: the class folder (in the public documents, or the one the
; school's configuration names) and the pupils' files stay.
Section "Uninstall"
    Delete "$SMPROGRAMS\${NOM}.lnk"
    RMDir /r "$INSTDIR\platforms"
    RMDir /r "$INSTDIR\styles"
    RMDir /r "$INSTDIR\translations"
    Delete "$INSTDIR\*.exe"
    Delete "$INSTDIR\*.dll"
    Delete "$INSTDIR\qt.conf"
    Delete "$INSTDIR\suites-numeriques.ico"
    Delete "$INSTDIR\LISEZMOI.txt"
    RMDir "$INSTDIR"
    DeleteRegKey SHCTX "${CLE}"
SectionEnd
