#!/usr/bin/env bash
# Two accounts of one group on one class folder, set up as the README says (group-owned, 2770,
# setgid), each with the umask of a desktop session (022): registering, playing, saving, the
# locks, the journal, the archives, from either account in turn. The folders an earlier version
# made shut to the group are opened again by their owner's next start.
# Usage: deux_comptes.sh TST_COMPTES     (as root; exits 77, "skipped", when it cannot switch
# accounts)
set -euo pipefail
[ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null || {
    echo "il faut root et setpriv pour changer de compte : test sauté"; exit 77; }
groupe=61000
premier=61001
second=61002
racine=$(mktemp -d /tmp/comptes-XXXXXX)
trap 'rm -rf "$racine"' EXIT
chmod 755 "$racine"
# The test program where both accounts can run it.
install -m 755 "$1" "$racine/tst_comptes"
classe="$racine/cm1"
install -d -m 2770 -g "$groupe" "$classe"
for compte in "$premier" "$second"; do
    install -d -m 700 -o "$compte" -g "$groupe" "$racine/maison-$compte"
done

en_tant_que() {
    local compte=$1
    shift
    (cd "$classe" && umask 022 &&
        env -i PATH="$PATH" HOME="$racine/maison-$compte" XDG_RUNTIME_DIR="$racine/maison-$compte" \
            QT_QPA_PLATFORM=offscreen \
            setpriv --reuid="$compte" --regid="$groupe" --clear-groups "$@")
}
etape() {
    local compte=$1
    shift
    echo "== compte $compte : $*"
    en_tant_que "$compte" "$racine/tst_comptes" "$@" || {
        echo "ÉCHEC : compte $compte, $*" >&2
        ls -laR "$classe/Eleves" >&2 || true
        exit 1
    }
}

# What an earlier version made under that umask: drwxr-sr-x, shut to the other account.
en_tant_que "$premier" mkdir -p Eleves/KORALI/Param Eleves/Journal
etape "$premier" inscrire
etape "$second" jouer
etape "$premier" jouer
etape "$second" retirer
etape "$premier" remettre
etape "$second" jouer
etape "$premier" jouer

# Everything the program made is the group's to write, and nobody else's.
fermes=$(find "$classe/Eleves" \( -type d -o -type f \) ! -perm -g+rw -printf '%M %u %p\n')
[ -z "$fermes" ] || { echo "ÉCHEC : fermé au groupe :" >&2; echo "$fermes" >&2; exit 1; }
ouverts=$(find "$classe/Eleves" \( -type d -o -type f \) -perm /o+w -printf '%M %u %p\n')
[ -z "$ouverts" ] || { echo "ÉCHEC : ouvert à tous :" >&2; echo "$ouverts" >&2; exit 1; }
etrangers=$(find "$classe/Eleves" ! -group "$groupe" -printf '%M %g %p\n')
[ -z "$etrangers" ] || { echo "ÉCHEC : hors du groupe :" >&2; echo "$etrangers" >&2; exit 1; }

# The second account (a pupil's) puts links in the place of the class's folders: towards the
# first account's private folder, then towards another class. The first account's next start
# changes no right there, makes nothing there and writes nothing there.
prive="$racine/maison-$premier/prive"
en_tant_que "$premier" mkdir -m 700 "$prive"
en_tant_que "$premier" sh -c "umask 077 && mkdir '$prive/KORALI' && echo secret > '$prive/notes.txt'"
install -d -m 2770 -g "$groupe" "$racine/autre"
en_tant_que "$second" mkdir -p "$racine/autre/Eleves/KORALI"
en_tant_que "$second" sh -c "printf '*_*\r\n1\r\n' > '$racine/autre/Eleves/KORALI/Zoé'"
etat() { find "$prive" "$racine/autre" -printf '%M %u %s %p\n' | sort; }
for lien in Eleves Eleves/KORALI; do
    cible="$prive"
    [ "$lien" = Eleves/KORALI ] && cible="$racine/autre/Eleves/KORALI"
    avant=$(etat)
    en_tant_que "$second" mv "$lien" "$lien.vrai"
    en_tant_que "$second" ln -s "$cible" "$lien"
    en_tant_que "$premier" rm -f Eleves.vrai/Droits/"$premier" 2>/dev/null || true
    etape "$premier" rienParUnLien
    [ "$(etat)" = "$avant" ] || {
        echo "ÉCHEC : le lien $lien a mené le programme ailleurs :" >&2
        diff <(echo "$avant") <(etat) >&2 || true
        exit 1
    }
    en_tant_que "$second" rm "$lien"
    en_tant_que "$second" mv "$lien.vrai" "$lien"
done
echo "Deux comptes d'un groupe sur un dossier de classe : tout va bien."
