#include "core/systeme/PersistanceParametresApplicatif.h"

#include "core/systeme/Directory.h"
#include "core/systeme/Path.h"
#include "core/systeme/VerrouFichier.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QPair>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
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
// step (rename), the folder's entry reaching the disk too. The file keeps its mode.
bool RemplacerFichier(const QString &ANomFichier, const QByteArray &AOctets) {
    const QByteArray nom = QFile::encodeName(ANomFichier);
    const QByteArray temporaire = nom + ".tmp";
    // A file or link left at the temporary name, perhaps by someone else, goes first: the
    // new content is never written through a link.
    ::unlink(temporaire.constData());
    const int fd =
        ::open(temporaire.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) return false;
    struct stat etat;
    const bool mode =
        ::stat(nom.constData(), &etat) != 0 || ::fchmod(fd, etat.st_mode & 07777) == 0;
    const bool ecrit = mode && EcrireTout(fd, AOctets) && ::fsync(fd) == 0;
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

enum class TypeLecture : uint8_t { tlAbsent, tlIllisible, tlCorrompu, tlLu };

// The file read, under the caller's lock; ADocument receives it when it is a parameter
// document.
TypeLecture LireDocument(const QString &ANomFichier, TPtr<IDocumentXml> &ADocument) {
    QFile fichier(ANomFichier);
    if (!fichier.exists()) return TypeLecture::tlAbsent;
    if (!fichier.open(QIODevice::ReadOnly)) return TypeLecture::tlIllisible;
    const QByteArray octets = fichier.readAll();
    fichier.close();
    const TPtr<IDocumentXml> document = CreerDocumentXml();
    if (!document->loadBytes(octets) || !EstDocumentParametres(document))
        return TypeLecture::tlCorrompu;
    ADocument = document;
    return TypeLecture::tlLu;
}

// A file that is no parameter document is kept aside before anything replaces it.
void MettreDeCote(const QString &ANomFichier) {
    const QString copie = ANomFichier + QStringLiteral(".corrompu");
    QFile::remove(copie);
    QFile::copy(ANomFichier, copie);
}

QList<TPtr<IElementXml>> ElementsNommes(const TPtr<IElementXml> &ARacine, const QString &ANom) {
    QList<TPtr<IElementXml>> r;
    for (TPtr<INoeudXml> n = ARacine->firstChild(); n; n = n->nextSibling())
        if (n->nodeType() == ELEMENT_NODE && n->nodeName() == ANom)
            r.append(Interroger<IElementXml>(n));
    return r;
}

// The text of each section (every top-level element of that name), by name, in the order
// the names first appear.
QList<QPair<QString, QString>> TextesSections(const TPtr<IDocumentXml> &ADocument) {
    QList<QPair<QString, QString>> r;
    QHash<QString, qsizetype> positions;
    for (TPtr<INoeudXml> n = ADocument->documentElement()->firstChild(); n; n = n->nextSibling()) {
        if (n->nodeType() != ELEMENT_NODE) continue;
        const QString nom = n->nodeName();
        const auto p = positions.constFind(nom);
        if (p == positions.cend()) {
            positions.insert(nom, r.size());
            r.append({nom, n->xml()});
        } else {
            r[*p].second += n->xml();
        }
    }
    return r;
}

// The root's own attributes, as text.
QString TexteRacine(const TPtr<IDocumentXml> &ADocument) {
    return ADocument->documentElement()->cloneNode(false)->xml();
}

// A copy of ANoeud (from another document) made in ADocument; empty for a kind of node that
// a parameter section does not hold.
TPtr<INoeudXml> Copier(const TPtr<IDocumentXml> &ADocument, const TPtr<INoeudXml> &ANoeud) {
    switch (ANoeud->nodeType()) {
    case ELEMENT_NODE: {
        const TPtr<IElementXml> e = ADocument->createElement(ANoeud->nodeName());
        const TPtr<ITableNoeudsNommesXml> attributs = ANoeud->attributes();
        for (int32_t i = 0; i < attributs->length(); ++i) {
            const TPtr<INoeudXml> a = attributs->item(i);
            e->setAttribute(a->nodeName(), a->nodeValue());
        }
        for (TPtr<INoeudXml> n = ANoeud->firstChild(); n; n = n->nextSibling())
            if (const TPtr<INoeudXml> c = Copier(ADocument, n)) e->appendChild(c);
        return e;
    }
    case TEXT_NODE: return ADocument->createTextNode(ANoeud->nodeValue());
    case CDATA_SECTION_NODE: return ADocument->createCDATASection(ANoeud->nodeValue());
    case COMMENT_NODE: return ADocument->createComment(ANoeud->nodeValue());
    case PROCESSING_INSTRUCTION_NODE:
        return ADocument->createProcessingInstruction(ANoeud->nodeName(), ANoeud->nodeValue());
    default: return nullptr;
    }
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

void TPersistanceParametresApplicatif::NoterSectionsConnues() {
    FSectionsConnues.clear();
    for (const auto &[nom, texte] : TextesSections(FDocument)) FSectionsConnues.insert(nom, texte);
    FRacineConnue = TexteRacine(FDocument);
}

bool TPersistanceParametresApplicatif::LireFichier() {
    FCorrompu = false;
    FLectureEchouee = false;
    FReinitialise = false;
    TPtr<IDocumentXml> document;
    TypeLecture lecture = TypeLecture::tlAbsent;
    if (QFile::exists(FNomFichier)) {
        const TVerrouParametres verrou(FNomFichier);
        lecture = LireDocument(FNomFichier, document);
        if (lecture == TypeLecture::tlCorrompu) MettreDeCote(FNomFichier);
    }
    switch (lecture) {
    case TypeLecture::tlLu:
        FDocument = document;
        FDepuisModele = false;
        NoterSectionsConnues();
        return true;
    // Unreadable is not corrupt: its content is unknown, and kept.
    case TypeLecture::tlIllisible: FLectureEchouee = true; break;
    case TypeLecture::tlCorrompu: FCorrompu = true; break;
    case TypeLecture::tlAbsent: break;
    }
    DemarrerSansFichier();
    FSectionsConnues.clear();
    FRacineConnue.clear();
    return false;
}

void TPersistanceParametresApplicatif::ReporterSur(const TPtr<IDocumentXml> &AFichier) {
    const TPtr<IElementXml> racine = AFichier->documentElement();
    QHash<QString, QString> miennes;
    QStringList noms;
    for (const auto &[nom, texte] : TextesSections(FDocument)) {
        miennes.insert(nom, texte);
        noms.append(nom);
    }
    for (auto it = FSectionsConnues.cbegin(); it != FSectionsConnues.cend(); ++it)
        if (!miennes.contains(it.key())) noms.append(it.key());
    for (const QString &nom : std::as_const(noms)) {
        // A section this holder has not touched since it knew it stays as the file has it.
        if (miennes.value(nom) == FSectionsConnues.value(nom)) continue;
        const QList<TPtr<IElementXml>> anciennes = ElementsNommes(racine, nom);
        const TPtr<INoeudXml> place = anciennes.isEmpty() ? nullptr : anciennes.first();
        for (const TPtr<IElementXml> &e : ElementsNommes(GetNodeRoot(), nom))
            racine->insertBefore(Copier(AFichier, e), place);
        for (const TPtr<IElementXml> &e : anciennes) racine->removeChild(e);
    }
    if (TexteRacine(FDocument) == FRacineConnue) return;
    const TPtr<ITableNoeudsNommesXml> leurs = racine->attributes();
    QStringList aRetirer;
    for (int32_t i = 0; i < leurs->length(); ++i) aRetirer.append(leurs->item(i)->nodeName());
    for (const QString &nom : std::as_const(aRetirer)) racine->removeAttribute(nom);
    const TPtr<ITableNoeudsNommesXml> miens = GetNodeRoot()->attributes();
    for (int32_t i = 0; i < miens->length(); ++i)
        racine->setAttribute(miens->item(i)->nodeName(), miens->item(i)->nodeValue());
}

bool TPersistanceParametresApplicatif::EcrireFichier() {
    // What this holder has stands on defaults: it never replaces a file it could not read.
    if (FLectureEchouee) return false;
    if (!TDirectory::CreateDirectory(QFileInfo(FNomFichier).absolutePath())) return false;
    // A caller may have removed the root; the file always has one.
    GetNodeRoot();
    TPtr<IDocumentXml> ecrit = FDocument;
    {
        const TVerrouParametres verrou(FNomFichier);
        if (!verrou.Obtenu()) return false;
        // Another holder may have written since: its sections are kept.
        TPtr<IDocumentXml> fichier;
        switch (LireDocument(FNomFichier, fichier)) {
        case TypeLecture::tlLu:
            ReporterSur(fichier);
            ecrit = fichier;
            break;
        case TypeLecture::tlIllisible:
            if (!FReinitialise) return false;
            break;
        case TypeLecture::tlCorrompu: MettreDeCote(FNomFichier); break;
        case TypeLecture::tlAbsent: break;
        }
        if (!RemplacerFichier(FNomFichier, ecrit->saveToBytes(QStringLiteral("UTF-8"), false)))
            return false;
    }
    NoterSectionsConnues();
    FDepuisModele = false;
    if (FRecuperateur) {
        // The settings are saved; a model that cannot be written only costs a later version
        // its starting point.
        try {
            FRecuperateur->Sauvegarder(ecrit);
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
    // The holder's choice: its document may now replace a file it could not read.
    FLectureEchouee = false;
    FReinitialise = true;
}
