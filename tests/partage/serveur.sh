#!/usr/bin/env bash
# Serves a class folder over SMB on this machine and mounts it, as a school's file server and
# a computer of the classroom would: smbd (Debian's samba) on the loopback only, mounted with
# smbnetfs (FUSE). Then runs the given command with PARTAGE (the folder through the share) and
# SERVEUR (the same folder on the server's disk) set, and stops both whatever happens.
# Usage: serveur.sh COMMAND...     (as root; exits 77, "skipped", when SMB cannot be served)
set -euo pipefail
command -v smbd >/dev/null && command -v smbnetfs >/dev/null || {
    echo "samba ou smbnetfs absent : test sauté"; exit 77; }
[ -e /dev/fuse ] || { echo "pas de FUSE : test sauté"; exit 77; }
# A server of the machine on port 445, on any address (0.0.0.0, ::, a network card), would
# answer instead of ours, or keep ours from starting.
ss -Hltn 2>/dev/null | awk '{print $4}' | grep -qE ':445$' && {
    echo "le port 445 est déjà pris par un serveur de la machine : test sauté"; exit 77; }

racine=$(mktemp -d /tmp/partage-XXXXXX)
mkdir -p "$racine"/{classe,etat,prive,verrous,journal,point,maison/.smb}
cat > "$racine/smb.conf" <<CONF
[global]
    interfaces = lo
    bind interfaces only = yes
    smb ports = 445
    disable netbios = yes
    server role = standalone server
    map to guest = Bad User
    guest account = root
    state directory = $racine/etat
    cache directory = $racine/etat
    lock directory = $racine/verrous
    private dir = $racine/prive
    pid directory = $racine/etat
    ncalrpc dir = $racine/etat/ncalrpc
    log file = $racine/journal/log.%m
    server min protocol = SMB2
    unix charset = utf-8
[classe]
    path = $racine/classe
    read only = no
    guest ok = yes
    force user = root
CONF
# Names are UTF-8 on both sides, whatever the locale the test runs in (none, on a fresh machine).
printf '[global]\n    client min protocol = SMB2\n    unix charset = utf-8\n    display charset = utf-8\n' \
    > "$racine/maison/.smb/smb.conf"
printf 'show_$_shares false\nsmb_query_browsers false\nhost 127.0.0.1 visible=true\nauth "guest" ""\nsamba_charset "utf-8"\nlocal_charset "utf-8"\n' \
    > "$racine/maison/.smb/smbnetfs.conf"
chmod 600 "$racine/maison/.smb/smbnetfs.conf"

arreter() {
    umount "$racine/point" 2>/dev/null || umount -l "$racine/point" 2>/dev/null || true
    for fichier in "$racine"/etat/smbd*.pid; do
        [ -f "$fichier" ] && kill "$(cat "$fichier")" 2>/dev/null || true
    done
    sleep 0.3
    rm -rf "$racine" 2>/dev/null || true
}
trap arreter EXIT

# In a session of its own: smbd signals its whole process group when it stops.
setsid smbd -s "$racine/smb.conf" -D
for _ in $(seq 50); do ss -ltn | grep -q '127.0.0.1:445 ' && break; sleep 0.1; done
HOME="$racine/maison" smbnetfs "$racine/point" -o "config=$racine/maison/.smb/smbnetfs.conf"
partage="$racine/point/127.0.0.1/classe"
# A freshly mounted share answers EIO for a moment: wait until it takes a folder.
pret=""
for _ in $(seq 150); do
    if mkdir "$partage/.essai" 2>/dev/null && rmdir "$partage/.essai" 2>/dev/null; then pret=1; break; fi
    sleep 0.1
done
[ -n "$pret" ] || { echo "le partage ne répond pas"; exit 1; }

PARTAGE="$partage" SERVEUR="$racine/classe" "$@"
