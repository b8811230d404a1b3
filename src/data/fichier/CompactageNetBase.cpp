#include "data/fichier/CompactageNetBase.h"

#include "data/fichier/ExceptionsFichier.h"
#include "data/fichier/FichierReseau.h"

#include "core/serialisation/Flux.h"
#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"
#include "core/systeme/LigneDeCommande.h"
#include "core/systeme/Path.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <limits>

TAV_RESSOURCE(CompactageNetBase, RS_CompactageBase, "Compactage en cours...")

namespace {

using TVersionEstGeree = bool (*)(uint8_t, uint32_t, uint32_t, uint32_t, uint32_t);
using TConvertir = int32_t (*)(int32_t, const void *, uint32_t, void **, uint32_t *);
using TLibererMemoire = void (*)(void *);

// A loaded module, unloaded with this object.
struct TModule {
    void *Poignee = nullptr;
    TConvertir Convertir = nullptr;
    TLibererMemoire LibererMemoire = nullptr;
    TModule() = default;
    TModule(const TModule &) = delete;
    TModule &operator=(const TModule &) = delete;
    ~TModule() {
        if (Poignee) ::dlclose(Poignee);
    }
};

// The byte copy, created exclusively so that an existing file is never overwritten.
bool EcrireCopie(const QString &ANomFichier, const QByteArray &AOctets) {
    for (int32_t rang = 0; rang < 1000; ++rang) {
        const QByteArray nom = QFile::encodeName(TCompactageNetBase::NomCopie(ANomFichier, rang));
        const int fd = ::open(nom.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        const bool ecrit =
            ::write(fd, AOctets.constData(), size_t(AOctets.size())) == AOctets.size() &&
            ::fsync(fd) == 0;
        ::close(fd);
        if (!ecrit) ::unlink(nom.constData());
        return ecrit;
    }
    return false;
}

} // namespace

QString TCompactageNetBase::NomCopie(const QString &ANomFichier, int32_t ARang) {
    const QFileInfo info(ANomFichier);
    return info.absolutePath() + u'/' + info.completeBaseName() + QStringLiteral("_CMD") +
           (ARang > 0 ? QString::number(ARang) : QString()) + QStringLiteral(".bak");
}

QStringList TCompactageNetBase::Modules() {
    QStringList modules;
    const QDir dossier = QFileInfo(TPath::CheminExecutable()).absoluteDir();
    for (const QString &n :
         dossier.entryList({QStringLiteral("ConvBase*.so")}, QDir::Files, QDir::Name))
        modules.append(dossier.filePath(n));
    QString supplementaire;
    if (TLigneDeCommande::ValeurParam(QStringLiteral("DllConvBase"), supplementaire) &&
        !supplementaire.isEmpty())
        modules.append(supplementaire);
    return modules;
}

bool TCompactageNetBase::Compacter(const QString &ANomFichier,
                                   IInformationApplication *AInformation, TypeProduitOrlek AProduit,
                                   const TypeVersion &AVersionFichier,
                                   IProgressionTraitement *AProgression) {
    const TypeVersion quatre = TypeVersion::Create(AVersionFichier.Numeros, 4);
    TModule module;
    for (const QString &chemin : Modules()) {
        void *poignee = ::dlopen(QFile::encodeName(chemin).constData(), RTLD_NOW | RTLD_LOCAL);
        if (!poignee) continue;
        const auto gere = reinterpret_cast<TVersionEstGeree>(::dlsym(poignee, "VersionEstGeree"));
        if (gere && gere(uint8_t(AProduit), quatre.Numeros[0], quatre.Numeros[1], quatre.Numeros[2],
                         quatre.Numeros[3])) {
            module.Poignee = poignee;
            module.Convertir = reinterpret_cast<TConvertir>(::dlsym(poignee, "Convertir"));
            module.LibererMemoire =
                reinterpret_cast<TLibererMemoire>(::dlsym(poignee, "LibererMemoire"));
            break;
        }
        ::dlclose(poignee);
    }
    if (!module.Poignee) {
        throw AbandonSansCompactage(AInformation, AVersionFichier);
    }
    if (!module.Convertir || !module.LibererMemoire) throw EExceptionAbandonLecture(9);

    int32_t mode = 0;
    if (AProgression) {
        mode = AProgression->GetMode();
        AProgression->SetMode(2);
        AProgression->SetTexte(ChargerChaineRessourceTraduite(CompactageNetBase_RS_CompactageBase));
        AProgression->Demarrer();
    }
    struct TFin {
        IProgressionTraitement *P;
        int32_t Mode;
        ~TFin() {
            if (!P) return;
            P->Arreter();
            P->SetMode(Mode);
        }
    } fin{AProgression, mode};

    QFile fichier(ANomFichier);
    if (!fichier.open(QIODevice::ReadOnly)) throw EExceptionAbandonLecture(9);
    const QByteArray image = fichier.readAll();
    fichier.close();
    if (image.size() > std::numeric_limits<uint32_t>::max()) throw EExceptionAbandonLecture(9);
    void *resultat = nullptr;
    uint32_t tailleResultat = 0;
    const int32_t code = AInformation ? int32_t(AInformation->Produit()) : 0;
    const bool converti = module.Convertir(code, image.constData(), uint32_t(image.size()),
                                           &resultat, &tailleResultat) != 0;
    struct TLiberation {
        TLibererMemoire Liberer;
        void *Resultat;
        ~TLiberation() {
            if (Resultat) Liberer(Resultat);
        }
    } liberation{module.LibererMemoire, resultat};
    if (!converti || !resultat) throw EExceptionAbandonLecture(9);
    if (!EcrireCopie(ANomFichier, image)) return false;
    TBytesStream compacte(
        QByteArray(static_cast<const char *>(resultat), qsizetype(tailleResultat)));
    TFichierReseau::EcrireAtomiquement(ANomFichier, compacte);
    return true;
}
