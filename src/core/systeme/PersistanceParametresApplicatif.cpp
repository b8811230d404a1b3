#include "core/systeme/PersistanceParametresApplicatif.h"

#include "core/systeme/Directory.h"
#include "core/systeme/Path.h"
#include "core/systeme/VerrouFichier.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

const QString GRacine = QStringLiteral("ROOT");
const QString GAttributVersion = QStringLiteral("VERSION");

// Large documents are written in pieces of this size.
constexpr qsizetype TailleMorceau = 64 * 1024;

// The lock of a parameter file: a file of its own, since the parameter file is replaced
// by each write.
class TVerrouParametres : public TVerrouFichier {
public:
    explicit TVerrouParametres(const QString &ANomFichier)
        : TVerrouFichier(ANomFichier + QStringLiteral(".lock"), vfFichier) {}
};

bool EcrireTout(int ADescripteur, const QByteArray &AOctets) {
    const char *p = AOctets.constData();
    qsizetype reste = AOctets.size();
    while (reste > 0) {
        const ssize_t n = ::write(ADescripteur, p, size_t(std::min(reste, TailleMorceau)));
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        reste -= n;
    }
    return true;
}

// The new content reaches the disk under a name of its own, then takes the file's name in one
// step (rename), the folder's entry reaching the disk too.
bool RemplacerFichier(const QString &ANomFichier, const QByteArray &AOctets) {
    const QByteArray nom = QFile::encodeName(ANomFichier);
    const QByteArray temporaire = nom + ".tmp";
    const int fd = ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    const bool ecrit = EcrireTout(fd, AOctets) && ::fsync(fd) == 0;
    if (::close(fd) != 0 || !ecrit || ::rename(temporaire.constData(), nom.constData()) != 0) {
        ::unlink(temporaire.constData());
        return false;
    }
    const QByteArray dossier = QFile::encodeName(QFileInfo(ANomFichier).absolutePath());
    const int fdDossier = ::open(dossier.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdDossier >= 0) {
        ::fsync(fdDossier);
        ::close(fdDossier);
    }
    return true;
}

TPtr<IDocumentXml> DocumentVide() {
    const TPtr<IDocumentXml> document = CreerDocumentXml();
    document->appendChild(document->createProcessingInstruction(
        QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    document->appendChild(document->createElement(GRacine));
    return document;
}

bool EstDocumentParametres(const TPtr<IDocumentXml> &ADocument) {
    const TPtr<IElementXml> racine = ADocument ? ADocument->documentElement() : nullptr;
    return racine && racine->nodeName() == GRacine;
}

int32_t LireVersion(const TPtr<IElementXml> &AElement) {
    bool ok = false;
    const int32_t v = AElement->getAttribute(GAttributVersion).trimmed().toInt(&ok);
    return ok ? v : 0;
}

} // namespace

TPersistanceParametresApplicatif::TPersistanceParametresApplicatif(
    const QString &ANomFichier, TypeNiveauDossierSpecial ANiveau,
    const TPtr<IRecuperateurConfiguration> &ARecuperateur)
    : TObjetInterfacable(true), FNomFichier(ANomFichier), FNiveau(ANiveau),
      FRecuperateur(ARecuperateur) {
    LireFichier();
}

TPersistanceParametresApplicatif::TPersistanceParametresApplicatif(const QString &ANomFichier,
                                                                   TypeNiveauDossierSpecial ANiveau)
    : TPersistanceParametresApplicatif(ANomFichier, ANiveau, nullptr) {}

TPersistanceParametresApplicatif::TPersistanceParametresApplicatif(
    const TPtr<IDossierSpecial> &ADossierSpecial,
    const TPtr<IRecuperateurConfiguration> &ARecuperateur)
    : TPersistanceParametresApplicatif(NomFichierProgramme(ADossierSpecial.get(), NDS_Application),
                                       NDS_Application, ARecuperateur) {}

TPersistanceParametresApplicatif::TPersistanceParametresApplicatif(
    const TPtr<IDossierSpecial> &ADossierSpecial, TypeNiveauDossierSpecial ANiveau)
    : TPersistanceParametresApplicatif(NomFichierProgramme(ADossierSpecial.get(), ANiveau), ANiveau,
                                       nullptr) {}

QString TPersistanceParametresApplicatif::NomFichierProgramme(IDossierSpecial *ADossierSpecial,
                                                              TypeNiveauDossierSpecial ANiveau) {
    return ADossierSpecial->GetDossier(RacineDonneesCommunes, ANiveau, 0, QString()) +
           QFileInfo(TPath::CheminExecutable()).completeBaseName() + QStringLiteral(".xcfg");
}

void TPersistanceParametresApplicatif::Destroy() {
    FDocument = nullptr;
    FRecuperateur = nullptr;
    TObjetInterfacable::Destroy();
}

void TPersistanceParametresApplicatif::DemarrerSansFichier() {
    TPtr<IDocumentXml> modele;
    if (FRecuperateur) {
        // A model that cannot be read is no model.
        try {
            modele = FRecuperateur->Lire();
        } catch (const std::exception &) {
            RelancerSiGrave();
        }
    }
    FDepuisModele = EstDocumentParametres(modele);
    FDocument = FDepuisModele ? modele : DocumentVide();
}

bool TPersistanceParametresApplicatif::LireFichier() {
    FCorrompu = false;
    QFile fichier(FNomFichier);
    if (!fichier.exists()) {
        DemarrerSansFichier();
        return false;
    }
    QByteArray octets;
    {
        const TVerrouParametres verrou(FNomFichier);
        if (!fichier.open(QIODevice::ReadOnly)) {
            // Unreadable is not corrupt: its content is unknown, and kept.
            DemarrerSansFichier();
            return false;
        }
        octets = fichier.readAll();
        fichier.close();
        const TPtr<IDocumentXml> document = CreerDocumentXml();
        if (document->loadBytes(octets) && EstDocumentParametres(document)) {
            FDocument = document;
            FDepuisModele = false;
            return true;
        }
        FCorrompu = true;
        const QString copie = FNomFichier + QStringLiteral(".corrompu");
        QFile::remove(copie);
        QFile::copy(FNomFichier, copie);
    }
    DemarrerSansFichier();
    return false;
}

bool TPersistanceParametresApplicatif::EcrireFichier() {
    if (!TDirectory::CreateDirectory(QFileInfo(FNomFichier).absolutePath())) return false;
    {
        const TVerrouParametres verrou(FNomFichier);
        if (!verrou.Obtenu()) return false;
        if (!RemplacerFichier(FNomFichier, FDocument->saveToBytes(QStringLiteral("UTF-8"), false)))
            return false;
    }
    FDepuisModele = false;
    if (FRecuperateur) {
        // The settings are saved; a model that cannot be written only costs a later version
        // its starting point.
        try {
            FRecuperateur->Sauvegarder(FDocument);
        } catch (const std::exception &) {
            RelancerSiGrave();
        }
    }
    return true;
}

TPtr<IElementXml> TPersistanceParametresApplicatif::GetNodeRoot() {
    if (TPtr<IElementXml> racine = FDocument->documentElement()) return racine;
    const TPtr<IElementXml> racine = FDocument->createElement(GRacine);
    FDocument->appendChild(racine);
    return racine;
}

int32_t TPersistanceParametresApplicatif::GetVersion() { return LireVersion(GetNodeRoot()); }

TPtr<IElementXml> TPersistanceParametresApplicatif::Section(const QString &ANom) {
    for (TPtr<INoeudXml> n = GetNodeRoot()->firstChild(); n; n = n->nextSibling())
        if (n->nodeType() == ELEMENT_NODE && n->nodeName() == ANom)
            return Interroger<IElementXml>(n);
    return nullptr;
}

bool TPersistanceParametresApplicatif::AtteindreNoeud(const QString &ANom,
                                                      TPtr<IElementXml> &ANoeud, bool &AModele,
                                                      int32_t &AVersion) {
    ANoeud = Section(ANom);
    AModele = FDepuisModele;
    AVersion = ANoeud ? LireVersion(ANoeud) : 0;
    return bool(ANoeud);
}

TPtr<IElementXml> TPersistanceParametresApplicatif::AjouterNoeud(const QString &ANom,
                                                                 int32_t AVersion, bool ARecreer) {
    TPtr<IElementXml> section = Section(ANom);
    if (!section || ARecreer) {
        const TPtr<IElementXml> nouvelle = FDocument->createElement(ANom);
        if (section)
            GetNodeRoot()->replaceChild(nouvelle, section);
        else
            GetNodeRoot()->appendChild(nouvelle);
        section = nouvelle;
    }
    section->setAttribute(GAttributVersion, QString::number(AVersion));
    return section;
}

void TPersistanceParametresApplicatif::ReInitialiserDocument() {
    FDocument = DocumentVide();
    FDepuisModele = false;
}
