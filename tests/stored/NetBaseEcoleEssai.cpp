/*
 * Builds a school test base with its stored tables, writes those tables to a data section, reads a
 * section back and compares the two sides. Ecrire lets each stored table write into a formatter of
 * its own and frames the bytes by tag; Lire cuts the section up again and gives each piece to the
 * table of that tag. VerifierAllerRetour chains both and compares the rows by rank. The order
 * matters in Lire: founding tables the section holds are emptied first, the rows are read, and the
 * initial rows are completed last. The byte helpers at the end make older or spoilt tables for the
 * same path.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "school/etablissement/Bulletin.h"
#include "school/etablissement/MaquetteReleve.h"

#include "school/calendrier/PeriodeCalendrier.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/Niveau.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/Salle.h"
#include "school/classes/Site.h"
#include "school/cours/Alternance.h"
#include "school/cours/Matiere.h"
#include "school/cours/MetaMatiere.h"
#include "school/cours/Modalite.h"
#include "school/cours/Ponderation.h"
#include "school/eleves/Authentifiant.h"
#include "school/enseignements/Service.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/FichierExterne.h"
#include "school/etablissement/Filiere.h"
#include "school/etablissement/GenreEtablissement.h"
#include "school/notation/PeriodeNotation.h"
#include "school/personnels/AutorisationPersonnel.h"
#include "school/personnels/AutorisationProfesseur.h"
#include "school/personnels/CopieUtilisateur.h"
#include "school/personnels/Personnel.h"
#include "school/personnels/PoleDisciplinaire.h"
#include "school/personnels/Statut.h"
#include "school/professeurs/Professeur.h"
#include "school/synchro/IdSourceIdentifiant.h"

#include "stored/base/InstanciationNetTables.h"

#include "data/base/BaseXi.h"
#include "data/verification/ErreursVerification.h"

#include "data/net/NetTable.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"

#include <cstring>

namespace {

// A new formatter for each table or value, so the bytes taken from it by Octets hold nothing
// written before.
TObjetPossede<TBinaryFormatter> Ecrivain() {
    return CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, nullptr, false);
}
// The cast is unchecked: pass only a formatter that writes to a TMemoryStream, as those from
// Ecrivain do.
QByteArray Octets(TBinaryFormatter *AFormateur) {
    return static_cast<TMemoryStream *>(AFormateur->TCustomFormateur::GetStream())->Octets();
}
TObjetPossede<TBinaryFormatter> Lecteur(const QByteArray &AOctets) {
    return CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, AOctets);
}

// A section: per table, the tag's length and UTF-8 bytes, the table's length and bytes.
struct TElement {
    QString Tag;
    QByteArray Octets;
};
// Undoes Section. A section cut short raises nothing: the cutting stops at the first incomplete
// piece and the elements before it are returned.
QList<TElement> Elements(const QByteArray &ASection) {
    QList<TElement> r;
    qsizetype i = 0;
    auto lire = [&](QByteArray &ADest) {
        if (ASection.size() - i < 4) return false;
        uint32_t n;
        // Copied rather than read through a pointer, as position i need not be aligned for a
        // uint32_t. The length is in the machine's byte order, the way Section writes it.
        std::memcpy(&n, ASection.constData() + i, 4);
        i += 4;
        // Tested before the bytes are taken, because mid would quietly give a shorter piece. With
        // 10 bytes left and a length of 12, the reading stops here.
        if (uint64_t(ASection.size() - i) < n) return false;
        ADest = ASection.mid(i, n);
        i += n;
        return true;
    };
    // A tag whose table bytes are missing or incomplete is dropped with them: the append needs
    // both readings to succeed.
    QByteArray tag, octets;
    while (lire(tag) && lire(octets)) r.append({QString::fromUtf8(tag), octets});
    return r;
}
// The tag "AB" with a table of 3 bytes takes 13 bytes: 4 for the length 2, 2 for the tag, 4 for
// the length 3, then the 3 bytes. An empty table still gets its tag and a zero length.
QByteArray Section(const QList<TElement> &AElements) {
    QByteArray r;
    auto ajouter = [&](const QByteArray &A) {
        const uint32_t n = uint32_t(A.size());
        r.append(reinterpret_cast<const char *>(&n), 4);
        r.append(A);
    };
    for (const TElement &e : AElements) {
        ajouter(e.Tag.toUtf8());
        ajouter(e.Octets);
    }
    return r;
}

// A value the formatter cannot write is compared by its bytes; a fixed array element by
// element (its strings by their text, not their memory).
QByteArray Valeur(const uint8_t *AValeur, const TInfoType *AInfo, int32_t ATaille) {
    if (AInfo && AInfo->Kind == TypeKind::tkArray && AInfo->Element && AInfo->NombreElements > 0) {
        // The step from one element to the next, also passed down as the element's size: an array
        // of 40 bytes with 10 elements gives 4. Arrays of arrays are taken apart by the same
        // recursion.
        const int32_t pas = AInfo->Taille / AInfo->NombreElements;
        QByteArray r;
        for (int32_t i = 0; i < AInfo->NombreElements; ++i)
            r.append(Valeur(AValeur + i * pas, AInfo->Element, pas));
        return r;
    }
    if (AInfo && (AInfo->Kind == TypeKind::tkDynArray || AInfo->Kind == TypeKind::tkRecord)) {
        // A list, or a record that may hold one, is compared by its stored bytes, as a
        // one-field record.
        TInfoType enveloppe;
        enveloppe.Kind = TypeKind::tkRecord;
        enveloppe.Taille = ATaille;
        TypeInfoChampEnregistement champ;
        champ.PtrInfoChamp = AInfo;
        enveloppe.Champs = {champ};
        // The serialiser works on records, so the value is presented to it as the only field of a
        // local description, which has to live until Ecrire returns.
        const auto f = Ecrivain();
        TSerialisateurArticle(&enveloppe).Ecrire(f.get(), AValeur);
        return Octets(f.get());
    }
    // A type the formatter refuses raises an Exception. Whatever it had written by then goes away
    // with its formatter, so the fallback never mixes with a partial writing.
    try {
        const auto f = Ecrivain();
        f->GetMethodesParametrees()->Write(AValeur, AInfo);
        return Octets(f.get());
    } catch (const Exception &) {
        // These are the bytes in memory: two pointers to equal contents would differ here, and the
        // padding up to the next field is compared too when ATaille covers it.
        return QByteArray(reinterpret_cast<const char *>(AValeur), ATaille);
    }
}

QByteArray Champ(const void *ARecord, const TypeInfoChampEnregistement &AChamp, int32_t ATaille) {
    return Valeur(static_cast<const uint8_t *>(ARecord) + AChamp.Offset, AChamp.PtrInfoChamp,
                  ATaille);
}

// Rows are paired by their rank in TousLesNumeros, so the row numbers themselves may differ
// between the tables. A and B must be of one class, since A's description is used to read the
// records of both.
QString Difference(TXiClientServeur_ &A, TXiClientServeur_ &B) {
    const TCardinalDynArray na = A.TousLesNumeros(), nb = B.TousLesNumeros();
    // Checked first because the loop below indexes nb with the ranks of na.
    if (na.size() != nb.size())
        return QStringLiteral("%1 : %2 articles écrits, %3 lus")
            .arg(A.NomClasse())
            .arg(na.size())
            .arg(nb.size());
    const TInfoType *info = A.Description()->Info;
    const QList<TypeInfoChampEnregistement> champs = info->Champs;
    for (qsizetype k = 0; k < na.size(); ++k)
        for (qsizetype c = 0; c < champs.size(); ++c) {
            // A field has no size of its own here: it runs to the start of the next, and the last
            // to the end of the record. Offsets 0, 4 and 16 in a record of 24 bytes give sizes 4,
            // 12 and 8. The fields must therefore be listed by rising offset.
            const int32_t fin =
                c + 1 < champs.size() ? champs[c + 1].Offset : A.TailleEnregistrement();
            const int32_t taille = fin - champs[c].Offset;
            if (Champ(A.Contenu(na[k]), champs[c], taille) !=
                Champ(B.Contenu(nb[k]), champs[c], taille))
                return QStringLiteral("%1 : article %2 (ident %3), champ %4")
                    .arg(A.NomClasse())
                    .arg(k + 1)
                    .arg(A.IdentDeNumero(na[k]))
                    .arg(champs[c].Nom);
        }
    return {};
}

} // namespace

QString DifferenceTables(TXiClientServeur_ &A, TXiClientServeur_ &B) { return Difference(A, B); }

void TNetBaseEcoleEssai::CreerNetXis() {
    TNetBase::CreerNetXis();
    // Positions in this list count: VerifierAllerRetour pairs the tables of two bases by index, so
    // an entry that is not stored has to keep its place as a null.
    Tables = InstancierNetTablesEcole(*this);
}

namespace {
// What a base exchanged with the teachers' product answers.
class TMarqueEchangeProfesseur : public TObjetInterfacable, public IBaseEchangeProfesseur {
    TAV_INTERFACES(TMarqueEchangeProfesseur, TObjetInterfacable, IBaseEchangeProfesseur)
public:
    TMarqueEchangeProfesseur() : TObjetInterfacable(true) {}
};
} // namespace

// The marker is made at the first request and kept for the next ones. The flag is tested each
// time, so turning EchangeProfesseur off hides a marker already made, and the request goes to
// TNetBase.
bool TNetBaseEcoleEssai::TrouverInterface(const TGUID &AIID, void **AObj) {
    if (EchangeProfesseur && AIID == IBaseEchangeProfesseur::IID) {
        if (!FMarqueEchange) FMarqueEchange = Creer<TMarqueEchangeProfesseur>();
        return FMarqueEchange->QueryInterface(AIID, AObj) == S_OK;
    }
    return TNetBase::TrouverInterface(AIID, AObj);
}

// Null both for an unknown tag and for a table not stored in this version or product; callers
// can't tell the two apart.
TNetXi *TNetBaseEcoleEssai::Table(const QString &ATag) const {
    for (TNetXi *t : Tables)
        if (t && t->Tag() == ATag) return t;
    return nullptr;
}

TBasesEcole::TBasesEcole(bool AInitialiser, const TypeVersion &AVersion, TypeProduitOrlek AProduit,
                         uint8_t AGenrePartenaire) {
    // The stored parts are made on the set-up base, before its reserved rows: the tables that
    // have a manager get theirs from it, where the fixture would make them by hand.
    Base = CreerBaseEcoleEssai(FRANCE, [&](TBaseEcoleEssai &ABase) {
        const TPtr<TCreationProfesseurEssai> creation = Creer<TCreationProfesseurEssai>(&ABase);
        // The pointer kept here does not own the service: the local TPtr ends with this function,
        // and the base's extensions hold the object afterwards. The same goes for the services
        // declared below.
        CreationProfesseur = creation.get();
        ABase.DictionnaireExtensions().AjouterExtension(
            ICreationProfesseur::IID, TPtr<IInterface>(creation->CommeInterface()));
        InitialisationLibellesHoraires = DeclarerInitialisationLibellesHorairesEssai(ABase);
        InitialisationSequencesHoraires = DeclarerInitialisationSequencesHorairesEssai(ABase);
        InitialisationJoursDeCycle = DeclarerInitialisationJoursDeCycleEssai(ABase);
        ConversionCompetences = DeclarerConversionCompetencesEssai(ABase);
        VisibiliteObservation = DeclarerVisibiliteObservationEssai(ABase);
        ServicesFiliere = DeclarerServicesFiliereEssai(ABase);
        NiveauxDAcquisition = DeclarerNiveauDAcquisitionFormat2017Essai(ABase);
        Net = Creer<TNetBaseEcoleEssai>();
        Net->AffecterBaseXi(&ABase);
        Net->SetProduit(AProduit);
        Net->SetGenrePartenaire(AGenrePartenaire);
        Net->SetVersionBase(AVersion);
        // Sends the fixture's reserved rows to the managers, one table class at a time, while the
        // base is being set up.
        ABase.LignesReservees = [&ABase](TClass ATable) {
            ABase.TraiterArticlesInitiaux(ATable, false);
        };
    });
    // The hook captured the base by reference and serves the setup alone; from here on, initial
    // rows come from explicit calls to TraiterArticlesInitiaux.
    Base->LignesReservees = nullptr;
    PreparerBaseEcoleStockee(*Base);
    if (AInitialiser) {
        // The initial rows of the stored tables' managers, as a base read from a file has
        // them: a round trip then compares like with like.
        Base->TraiterArticlesInitiaux(nullptr, false);
        return;
    }
    ViderTablesStockees(*Base, Net->Tables);
}

void PreparerBaseEcoleStockee(TBaseEcoleEssai &ABase) {
    // The sites have no stored form yet: the unnamed room names none, or no file would hold
    // the site it names.
    if (const uint32_t salle = ABase.XiSalle->NumeroSalleVide()) {
        // Changed on a copy and written back through ModifierArticle, since the table hands out
        // its rows for reading. Nothing is done when the base has no unnamed room.
        TypeSalle sansSite = *ABase.XiSalle->GetArticleExistant(salle);
        sansSite.NumeroSite = 0;
        ABase.XiSalle->ModifierArticle(salle, &sansSite);
    }
}

// Adding a class here has two effects: ViderTablesStockees starts to spare its rows, and Lire
// empties it when the section holds its tag.
QList<TClass> TablesFondatrices() {
    return {TXiStatut::ClassType(),
            TXiEtablissementBase::ClassType(),
            TXiSite::ClassType(),
            TXiAlternance::ClassType(),
            TXiPeriodeCalendrier::ClassType(),
            TXiPeriodeNotation::ClassType(),
            TXiAuthentifiant::ClassType(),
            TXiAutorisationPersonnel::ClassType(),
            TXiAutorisationProfesseur::ClassType(),
            TXiCopieGroupeUtilisateur::ClassType(),
            TXiCopieUtilisateur::ClassType()};
}

namespace {
// False as well for a stored form that has no table. ViderTablesFondatrices relies on this to use
// Table() without a test of its own, while ViderTablesStockees has to test it separately.
bool EstFondatrice(const TNetXi &ATable) {
    return ATable.Table() && TablesFondatrices().contains(ATable.Table()->ClasseTable());
}
} // namespace

void ViderTablesFondatrices(const QList<TNetXi *> &ATables, const QStringList &ATags) {
    // The main site goes with its table (0 after Vider): the site manager gives it back.
    for (TNetXi *t : ATables)
        if (t && EstFondatrice(*t) && (ATags.isEmpty() || ATags.contains(t->Tag())))
            t->Table()->Vider();
}

void ViderTablesStockees(TBaseEcoleEssai &ABase, const QList<TNetXi *> &ATables) {
    // The base a file is read into: its stored tables empty. The tables not stored yet keep
    // the fixture's rows, made in the same order as in every source base, so they stand for
    // the same rows of the same file and the rows read can name them; so do the founding
    // tables, until a reading brings their rows.
    for (TNetXi *t : ATables)
        if (t && t->Table() && !EstFondatrice(*t)) t->Table()->Vider();
    // Their reserved rows went with them, as in a base a file is read into: no stale number
    // may stand for (and forbid) the first rows read.
    ABase.XiClasse->SetNumeroClasseVide(0);
    // These resets do not depend on ATables: a call for a few tags, as from ViderTablesDeTags,
    // sets all these numbers to 0 too. Code that needs a reserved row afterwards must have its
    // manager run again, as CreerReserveesDesCours does for the courses.
    ABase.XiGroupe->SetNumeroGroupeVide(0);
    ABase.XiMatiere->SetNumeroMatiereVide(0);
    ABase.XiModalite->SetNumeroModaliteVide(0);
    ABase.XiModalite->SetNumeroModaliteCG(0);
    ABase.XiPoleDisciplinaire->SetNumeroPoleVide(0);
    ABase.XiPonderation->SetNumeroPonderationReservee(0);
    ABase.XiSalle->SetNumeroSalleVide(0);
    ABase.XiPartieDeClasse->SetNumeroPartieParDefaut(0);
    ABase.XiGenreEtablissement->SetNumeroGenreEtablissementInitial(0);
    ABase.XiMaquetteReleve->SetNumeroMaquetteStandard(0);
    ABase.XiProfesseur->SetNumeroProfesseurVide(0);
    ABase.XiProfesseur->SetNumeroProfesseurNonDesigne(0);
    ABase.XiIdSourceIdentifiant->DeclarerValeursInterdites();
}

void RetirerEleves(TBasesEcole &ACible) { ACible.Base->XiEleve->Vider(); }

void RetirerPersonnels(TBasesEcole &ACible) { ACible.Base->XiPersonnel->Vider(); }

// Needs the empty subject and the undesignated teacher to exist already: where their numbers are
// 0, as after ViderTablesStockees, a service lacking them keeps 0.
void RendreServicesStockables(TBaseEcoleEssai &ABase) {
    TXiService &services = *ABase.XiService;
    for (const uint32_t n : services.TousLesNumeros()) {
        TypeService s = *services.GetArticleExistant(n);
        if (!s.NumeroMatiere) {
            s.GenreService = GS_Matiere;
            s.NumeroMatiere = ABase.XiMatiere->NumeroMatiereVide();
        }
        if (!s.NumeroProfesseur)
            s.NumeroProfesseur = ABase.XiProfesseur->NumeroProfesseurNonDesigne();
        if (!s.NumeroClasse && !s.NumeroGroupe) {
            // One new group for each such service, named after its identifier: the service 12 gets
            // "Service 12" under both names. Only the groups' table grows, so the numbers being
            // walked stay valid.
            TypeGroupe g;
            ABase.XiGroupe->ValeursParDefautDe(g);
            g.NomTav = g.NomDorvane = QStringLiteral("Service %1").arg(s.Ident);
            s.NumeroGroupe = ABase.XiGroupe->Creer(g);
        }
        s.Visible = true;
        services.ModifierArticle(n, &s);
    }
}

// Tags without a stored table are passed over. A founding table named here keeps its rows, because
// ViderTablesStockees spares those.
void ViderTablesDeTags(TBasesEcole &ACible, const QStringList &ATags) {
    QList<TNetXi *> tables;
    for (const QString &tag : ATags)
        if (TNetXi *t = ACible.Net->Table(tag)) tables.append(t);
    ViderTablesStockees(*ACible.Base, tables);
}
void RetirerFichiersExternes(TBasesEcole &ACible) { ACible.Base->XiFichierExterne->Vider(); }

// Run in the destructor's body, hence before the members are released: the school base still
// exists while its stored base is freed.
TBasesEcole::~TBasesEcole() { Net->Free(); }

// Errors returned by a table are gathered and the writing goes on, so the section also holds what
// a faulty table wrote. An exception is not caught here, unlike in Lire.
QByteArray TBasesEcole::Ecrire(QString *AErreurs) const {
    QList<TElement> elements;
    TPtr<IErreur> erreurs;
    for (TNetXi *t : Net->Tables) {
        if (!t) continue;
        const auto f = Ecrivain();
        AjouterErreurFille(t->EcrireTable(f.get()), erreurs);
        elements.append({t->Tag(), Octets(f.get())});
    }
    if (AErreurs) *AErreurs = TexteErreur(erreurs);
    return Section(elements);
}

QString TBasesEcole::Lire(const QByteArray &ASection) const {
    const QList<TElement> elements = Elements(ASection);
    // A founding table the section holds is read from it alone.
    QStringList tags;
    // Only tags present in the section are listed, so a file that holds just its own table leaves
    // the founding rows of the bare base in place.
    for (const TElement &e : elements) tags.append(e.Tag);
    // An empty section holds none (an empty tag list would empty them all).
    if (!tags.isEmpty()) ViderTablesFondatrices(Net->Tables, tags);
    TPtr<IErreur> erreurs;
    // The loading state spans the reading of all tables. Catching Exception inside the loop lets a
    // table that raises neither stop the others nor skip the removal of the state.
    Net->AjouterEtat(EtatNetBaseChargement);
    // Tables are read in the order of the list, whatever the order in the section, so a table can
    // count on those listed before it. An element whose tag no table bears is ignored.
    for (TNetXi *t : Net->Tables) {
        if (!t) continue;
        for (const TElement &e : elements) {
            if (e.Tag != t->Tag()) continue;
            try {
                // Each table gets a reader over its own bytes, so one that reads too little or
                // fails midway does not shift the start of the next.
                AjouterErreurFille(t->LireTable(Lecteur(e.Octets).get()), erreurs);
            } catch (const Exception &x) {
                AjouterErreurFille(NouvelleErreur(e.Tag + QStringLiteral(" : ") + x.Message()),
                                   erreurs);
            }
        }
    }
    Net->RetirerEtat(EtatNetBaseChargement);
    // Left until the file's rows are in, so that initial rows are completed around them instead of
    // being made ahead of them.
    Base->TraiterArticlesInitiaux(nullptr, false);
    return TexteErreur(erreurs);
}

void CreerReserveesDesCours(TBaseEcoleEssai &ABase) {
    for (const TClass c :
         {TXiMatiere::ClassType(), TXiModalite::ClassType(), TXiPonderation::ClassType()})
        ABase.TraiterArticlesInitiaux(c, false);
}

// Rows already there are kept; the manager runs only on an empty table. The result is 0 if there
// is still no row after that. PremiereFiliere works the same way.
uint32_t PremiereMetaMatiere(TBaseEcoleEssai &ABase) {
    if (!ABase.XiMetaMatiere->NombreArticles())
        ABase.TraiterArticlesInitiaux(TXiMetaMatiere::ClassType(), false);
    return ABase.XiMetaMatiere->TousLesNumeros().value(0);
}

uint32_t PremiereFiliere(TBaseEcoleEssai &ABase) {
    if (!ABase.XiFiliere->NombreArticles())
        ABase.TraiterArticlesInitiaux(TXiFiliere::ClassType(), false);
    return ABase.XiFiliere->TousLesNumeros().value(0);
}

uint32_t CreerClasseStockable(TBaseEcoleEssai &ABase, const QString &ANom) {
    // A base read into has no standard grade-report template until its manager runs.
    if (!ABase.XiMaquetteReleve->NumeroMaquetteStandard())
        ABase.TraiterArticlesInitiaux(TXiMaquetteReleve::ClassType(), false);
    // Nor the standard competence report-card layout.
    if (!ABase.XiBulletin->BulletinStandardCompetences())
        ABase.TraiterArticlesInitiaux(TXiBulletin::ClassType(), false);
    // The defaults are taken after the standard templates above exist, because nothing below sets
    // a template on the class by hand.
    TypeClasse classe;
    ABase.XiClasse->ValeursParDefautDe(classe);
    classe.Nom = ANom;
    classe.NumeroNiveau = ABase.XiNiveau->NumeroNiveau3EME();
    classe.NumeroContraintes = ABase.CreerContraintesClasse();
    return ABase.XiClasse->Creer(classe);
}

QString CasStockageFaux(const QString &ATag, std::initializer_list<TCasStockage> ACas) {
    for (const TCasStockage &c : ACas) {
        // A bare base is built for each case, since the set of stored tables depends on version
        // and product. The test works both ways: a table found where Stockee is false fails just
        // as one missing where it is true. A misspelt tag looks like a table not stored.
        const TBasesEcole b(false, c.Version, c.Produit);
        if ((b.Net->Table(ATag) != nullptr) != c.Stockee)
            return QStringLiteral("%1 %2").arg(int(c.Produit)).arg(c.Version.EnChaine());
    }
    return {};
}

// An empty result may also be a table present with no bytes. If a tag occurs twice, the first one
// is returned, whereas Lire reads both.
QByteArray TableDeSection(const QByteArray &ASection, const QString &ATag) {
    for (const TElement &e : Elements(ASection))
        if (e.Tag == ATag) return e.Octets;
    return {};
}

QByteArray RemplacerTable(const QByteArray &ASection, const QString &ATag,
                          const QByteArray &AOctets) {
    QList<TElement> elements = Elements(ASection);
    for (TElement &e : elements)
        if (e.Tag == ATag) {
            // Replaced in place, so the other tables keep their order; only the first element of
            // that tag changes. With an empty ASection the append below gives a section of one
            // table, which is how FichierAncien makes its files.
            e.Octets = AOctets;
            return Section(elements);
        }
    elements.append({ATag, AOctets});
    return Section(elements);
}

QString VerifierAllerRetour(const TBasesEcole &ASource,
                            const std::function<void(TBasesEcole &)> &APreparerCible) {
    QString erreurs;
    const QByteArray section = ASource.Ecrire(&erreurs);
    if (!erreurs.isEmpty()) return QStringLiteral("écriture : ") + erreurs;
    TBasesEcole cible(false, ASource.Net->VersionBase(), ASource.Net->Produit());
    // Runs after the constructor has emptied the stored tables, which would otherwise remove the
    // rows made here, and before the reading, whose rows name them.
    if (APreparerCible) APreparerCible(cible);
    erreurs = cible.Lire(section);
    if (!erreurs.isEmpty()) return QStringLiteral("lecture : ") + erreurs;
    for (qsizetype i = 0; i < ASource.Net->Tables.size(); ++i) {
        TNetXi *a = ASource.Net->Tables[i], *b = cible.Net->Tables.value(i);
        if (!a || !a->Table()) continue;
        // A table the source stores must be stored in the target too; value(i) gives null past the
        // end of the list, which is reported the same way.
        if (!b || !b->Table()) return a->Tag() + QStringLiteral(" : pas relue");
        const QString d = Difference(*a->Table(), *b->Table());
        if (!d.isEmpty()) return d;
    }
    return {};
}

// Two records with identifiers 3 and 7 give 7, then 2, then "ArTi" and the first record, "ArTi"
// and the second. Each pointer must lead to a record of the type AInfo describes, as nothing
// checks it.
QByteArray OctetsTableAncienne(const TInfoType *AInfo, const QList<const void *> &AArticles,
                               uint32_t ADernierIdent) {
    const TSerialisateurArticle serialisateur(AInfo);
    const auto f = Ecrivain();
    f->WriteCardinal(ADernierIdent);
    f->WriteCardinal(uint32_t(AArticles.size()));
    for (const void *a : AArticles) {
        f->WriteBuffer("ArTi", 4);
        serialisateur.Ecrire(f.get(), a);
    }
    return Octets(f.get());
}

// Records have no fixed length, so the marker's place is found by reading up to it. For ARang 2,
// the two header numbers and two marked records are read, and the stream then stands on the third
// marker. The table must be in the section and hold more than ARang records.
QByteArray Endommager(const QByteArray &ASection, const QString &ATag, const TInfoType *AInfo,
                      void *ATampon, int32_t ARang) {
    QByteArray table = TableDeSection(ASection, ATag);
    const TSerialisateurArticle serialisateur(AInfo);
    const auto f = Lecteur(table);
    f->ReadCardinal();
    f->ReadCardinal();
    for (int32_t i = 0; i < ARang; ++i) {
        char marqueur[4];
        f->ReadBuffer(marqueur, 4);
        // The content does not matter, only how far the stream moves; each skipped record is read
        // over the previous one in ATampon.
        serialisateur.Lire(f.get(), ATampon);
    }
    const qsizetype position = qsizetype(f->TCustomFormateur::GetStream()->GetPosition());
    // Four bytes replace four, so the lengths and the records around the marker stay as they were
    // and the marker alone is wrong.
    table.replace(position, 4, "XxXx", 4);
    return RemplacerTable(ASection, ATag, table);
}

QByteArray OctetsEnregistrement(const TInfoType *AInfo, const void *AEnregistrement) {
    const TSerialisateurArticle serialisateur(AInfo);
    const auto f = Ecrivain();
    serialisateur.Ecrire(f.get(), AEnregistrement);
    return Octets(f.get());
}

// Lowest byte first by shifting, whatever the machine's order: 258, or 0x0102, gives 02 01 00 00.
QByteArray OctetsU32(uint32_t AValeur) {
    QByteArray r;
    for (int i = 0; i < 4; ++i) r.append(char((AValeur >> (8 * i)) & 0xFF));
    return r;
}

// The length counts UTF-8 bytes, not characters: "é" gives 02 00 00 00 C3 A9.
QByteArray OctetsChaine(const QString &AValeur) {
    const QByteArray u = AValeur.toUtf8();
    return OctetsU32(uint32_t(u.size())) + u;
}

QByteArray OctetsTableParForme(const TBasesEcole &ALectrice, const QString &ATag,
                               const std::function<void(void *ATampon, int32_t ARang)> &ARemplir,
                               int32_t ANombre, uint32_t ADernierIdent) {
    // Null when the tag is not stored or its form is of another kind; the result is then empty,
    // without even the header.
    auto *forme = dynamic_cast<TCustomNetTable *>(ALectrice.Net->Table(ATag));
    if (!forme) return {};
    const auto f = Ecrivain();
    f->WriteCardinal(ADernierIdent);
    f->WriteCardinal(uint32_t(ANombre));
    for (int32_t i = 0; i < ANombre; ++i) {
        f->WriteBuffer("ArTi", 4);
        // The form's own buffer is filled first because EcrireArticleNet takes no record. The
        // buffer serves for all the rows, so ARemplir should set the whole record, or values of
        // the row before may remain.
        ARemplir(forme->Tampon(), i);
        forme->EcrireArticleNet(f.get());
    }
    return Octets(f.get());
}
