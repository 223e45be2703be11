// Feeds the fuzz target without libFuzzer: every file of the seed corpus, then mutations of
// them drawn from a fixed seed, so that a run is repeatable. Usage: pilote <corpus> <count>.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdio>
#include <random>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv);
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille);
extern "C" void terminerCible();

namespace {

// Pieces that the readers treat specially.
const QByteArray morceaux[] = {"\r",
                               "\n",
                               "\r\n",
                               "\xE2\x80\xA8",
                               "\xC2\xA0",
                               "\xEF\xB7\x90",
                               "\xE9",
                               "2147483647",
                               "-2147483648",
                               "0",
                               "oui",
                               "non",
                               "C",
                               "D",
                               "99",
                               "12",
                               "50",
                               "-",
                               "+",
                               "*_*",
                               QByteArray("\x00\x01", 2),
                               "Tes résultats :"};

QByteArray muter(QByteArray octets, std::mt19937& hasard) {
    auto tirer = [&](qsizetype n) {
        return n <= 0 ? 0 : static_cast<qsizetype>(hasard() % static_cast<std::uint32_t>(n));
    };
    const int changements = 1 + tirer(4);
    for (int i = 0; i < changements; ++i) {
        const qsizetype position = tirer(octets.size() + 1);
        switch (tirer(5)) {
        case 0: // one byte changed
            if (!octets.isEmpty())
                octets[tirer(octets.size())] = static_cast<char>(hasard());
            break;
        case 1: // a special piece inserted
            octets.insert(position, morceaux[tirer(std::size(morceaux))]);
            break;
        case 2: // a stretch removed
            octets.remove(position, tirer(8));
            break;
        case 3: // a stretch repeated
            octets.insert(position, octets.mid(position, tirer(64)));
            break;
        default: // a line break replaced
            if (const qsizetype n = octets.indexOf('\n', position); n >= 0)
                octets[n] = '\r';
            break;
        }
    }
    return octets.left(1 << 16);
}

int essayer(const QByteArray& entree) {
    return LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(entree.constData()),
                                  static_cast<std::size_t>(entree.size()));
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage : %s <corpus> <nombre>\n", argv[0]);
        return 2;
    }
    const QString corpus = QString::fromLocal8Bit(argv[1]);
    const long nombre = std::strtol(argv[2], nullptr, 10);
    QList<QByteArray> graines;
    for (const QFileInfo& info : QDir(corpus).entryInfoList(QDir::Files, QDir::Name)) {
        QFile f(info.filePath());
        if (f.open(QIODevice::ReadOnly))
            graines << f.readAll();
    }
    if (graines.isEmpty()) {
        std::fprintf(stderr, "corpus vide : %s\n", argv[1]);
        return 2;
    }
    // The target works in a folder of its own: the corpus is read first.
    int argcQt = 1;
    LLVMFuzzerInitialize(&argcQt, &argv);
    for (const QByteArray& g : graines)
        essayer(g);
    std::mt19937 hasard(20261215);
    for (long i = 0; i < nombre; ++i)
        essayer(muter(graines[static_cast<qsizetype>(hasard() % graines.size())], hasard));
    terminerCible();
    std::printf("%ld entrées essayées sans défaut\n", nombre + static_cast<long>(graines.size()));
    return 0;
}
