/*
 * Exercises the stored form of case files and their elements. LignesDossier creates the rows a
 * case file refers to and DossierEssai fills one from them, so the tests share one set of
 * references. They cover a full round trip, the extracted mark set on reading, required and
 * optional references, an element of unknown genre, and the versions that store the two tables. A
 * target that reads a whole file must be prepared with LignesDossier(..., false), or it would
 * already hold rows that the file brings.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetDossier.h"
#include "stored/viescolaire/NetElementDossier.h"

#include "school/classes/Eleve.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/ActeurDossier.h"
#include "school/viescolaire/ConvocationDirIzirorar.h"
#include "school/viescolaire/Dossier.h"
#include "school/viescolaire/ElementDossier.h"
#include "school/viescolaire/Incident.h"
#include "school/viescolaire/LieuDossier.h"

#include <gtest/gtest.h>

namespace {

// The rows a case file names. A base about to read a whole file gets only those of the
// tables not stored (AStockees false): the pupil, the staff member, the place and the actors
// come from the file.
struct TLignesDossier {
    // Numbers in the base that created the rows, not stored identifiers. They stay 0 when
    // LignesDossier is called with AStockees false, so that result must not be used to fill a case
    // file.
    uint32_t Eleve, Personnel, Lieu, Victime, Temoin;
};
TLignesDossier LignesDossier(TBaseEcoleEssai &ABase, bool AStockees = true) {
    TLignesDossier l{};
    if (AStockees)
        l.Eleve = ABase.CreerEleve(QStringLiteral("Durand"));
    else
        ABase.LoginEleves();
    TypePersonnel p;
    ABase.XiPersonnel->ValeursParDefautDe(p);
    p.Nom = QStringLiteral("CPE");
    // Created in both modes, unlike the staff row itself: the authenticator belongs to the tables
    // that are not stored, so the target needs its own, made from the same name as in the source.
    p.NumeroAuthentifiant = p.NumeroAuthentifiantENT = ABase.CreerAuthentifiant(p.Nom);
    if (AStockees) {
        // Places and actors get an origin of user creation and distinct names, so the victim and
        // the witness cannot be confused after reading.
        l.Personnel = ABase.XiPersonnel->Creer(p);
        l.Lieu = ABase.XiLieuDossier->Creer(
            TypeLieuDossier{0, OCLD_Utilisateur, LD_DirIzirorar, QStringLiteral("Préau 😀")});
        l.Victime = ABase.XiActeurDossier->Creer(
            TypeActeurDossier{0, OCAD_Utilisateur, QStringLiteral("Léo")});
        l.Temoin = ABase.XiActeurDossier->Creer(
            TypeActeurDossier{0, OCAD_Utilisateur, QStringLiteral("Zoé")});
    }
    return l;
}

// EstExtrait is left false by the value initialisation; a test that needs it set does so itself.
TypeDossier DossierEssai(const TBasesEcole &AB, const TLignesDossier &AL) {
    TypeDossier d{};
    d.GenreCategorieDossier = CD_Sante;
    d.NumeroEleve = AL.Eleve;
    d.NumeroPersonnel = AL.Personnel;
    // Taken from the base and not from AL, since this teacher is looked up and not created by
    // LignesDossier.
    d.NumeroProfesseur = AB.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    d.NumeroLieuDossier = AL.Lieu;
    d.NumeroVictime = AL.Victime;
    d.NumeroTemoin = AL.Temoin;
    d.DateDossier = 45000.25;
    d.Commentaire = QStringLiteral("Chute dans l'escalier 😀");
    d.Deploye = true;
    d.PublicationWeb = true;
    return d;
}

const QString KTagDossier = QStringLiteral("DOSSIER");
const QString KTagElement = QStringLiteral("ELEMENTDOSSIER");

} // namespace

// Every reference of a case file travels, and two elements of two genres; a case file read
// from the file is marked extracted whatever it was.
TEST(NetDossier, AllerRetourEtExtrait) {
    TBasesEcole b;
    const TLignesDossier l = LignesDossier(*b.Base);
    TypeDossier d = DossierEssai(b, l);
    // Reading sets the mark, so the source must carry it too, or the two bases would differ on a
    // field that is not being tested here.
    d.EstExtrait = true;
    const uint32_t dossier = b.Base->XiDossier->Creer(d);
    TypeConvocationDirIzirorar c = b.Base->XiConvocationDirIzirorar->Defaut();
    c.NumeroEleve = l.Eleve;
    const uint32_t convocation = b.Base->XiConvocationDirIzirorar->Creer(c);
    TypeIncident i = b.Base->XiIncident->Defaut();
    i.Description = QStringLiteral("Bagarre");
    // Set for the same reason as on the case file: an incident read from the file is marked
    // extracted.
    i.EstExtrait = true;
    const uint32_t incident = b.Base->XiIncident->Creer(i);
    // The genre selects the table of the fourth value: the first element points to a summons, the
    // second to an incident. Their last flags differ as well, so a constant in place of the stored
    // flag would be noticed.
    b.Base->XiElementDossier->Creer(
        TypeElementDossier{0, dossier, GE_ConvocationVS, convocation, true});
    b.Base->XiElementDossier->Creer(TypeElementDossier{0, dossier, GE_Incident, incident, false});
    // Kept in a variable because the second half of the test prepares its own target in the same
    // way.
    const auto preparer = [](TBasesEcole &ACible) { LignesDossier(*ACible.Base, false); };
    EXPECT_EQ(VerifierAllerRetour(b, preparer).toStdString(), "");

    TBasesEcole source;
    const TLignesDossier ls = LignesDossier(*source.Base);
    // This case file is not marked extracted, so finding the mark in the target proves that
    // reading sets it and does not just copy it.
    source.Base->XiDossier->Creer(DossierEssai(source, ls));
    TBasesEcole cible(false);
    preparer(cible);
    EXPECT_EQ(cible.Lire(source.Ecrire()).toStdString(), "");
    const TCardinalDynArray n = cible.Base->XiDossier->TousLesNumeros();
    ASSERT_EQ(n.size(), 1);
    EXPECT_TRUE(cible.Base->XiDossier->GetArticleExistant(n.first())->EstExtrait);
}

// The file object a case file once named is passed over, whatever it names; the pupil is
// required, the others are not.
TEST(NetDossier, ObjetIgnoreEtEleveRequis) {
    const struct {
        uint32_t objet;
        bool eleve;
        const char *erreur;
    } cas[] = {{0, true, ""}, {999, true, ""}, {0, false, "TXiEleve"}};
    // The second case names file object 999, which must raise no error; the third leaves out the
    // pupil, and only the name of the pupil table is looked for in the report.
    for (const auto &c : cas) {
        TBasesEcole cible(false);
        // The default mode is right here: the hand-made file holds only the case file table, so
        // the pupil has to exist in the target already.
        const TLignesDossier l = LignesDossier(*cible.Base);
        TypeNetDossier r{};
        r.Ident = 3;
        r.IdentEleve = c.eleve ? cible.Base->XiEleve->IdentDeNumero(l.Eleve) : 0;
        r.IdentObjetDossier = c.objet;
        r.Commentaire = QStringLiteral("x");
        const QString erreurs = cible.Lire(FichierAncien<TypeNetDossier>(KTagDossier, {r}));
        if (*c.erreur) {
            EXPECT_TRUE(erreurs.contains(QString::fromUtf8(c.erreur))) << erreurs.toStdString();
            // The error case ends here; what becomes of the row without its pupil is not checked.
            continue;
        }
        EXPECT_EQ(erreurs.toStdString(), "");
        const uint32_t lu = cible.Base->XiDossier->NumeroDeIdent(3);
        ASSERT_NE(lu, 0u);
        EXPECT_EQ(cible.Base->XiDossier->GetArticleExistant(lu)->NumeroEleve, l.Eleve);
        // The staff reference was left at 0 in the record and no error was reported, which shows
        // that it is optional.
        EXPECT_EQ(cible.Base->XiDossier->GetArticleExistant(lu)->NumeroPersonnel, 0u);
    }
}

// A genre past the eleven names no element and is reported; the element stays.
TEST(NetElementDossier, GenreInconnu) {
    TBasesEcole source;
    const TLignesDossier l = LignesDossier(*source.Base);
    const uint32_t dossier = source.Base->XiDossier->Creer(DossierEssai(source, l));
    TypeNetElementDossier e{};
    e.Ident = 1;
    e.IdentDossier = source.Base->XiDossier->IdentDeNumero(dossier);
    // The eleven genres run from 0 to 10, so 11 is the first value past them.
    e.GenreElement = TypeGenreElementDossier(11);
    e.IdentElement = 1;
    // The source file is kept whole except for the element table, so the case file that the
    // element names is read along with it.
    const QByteArray section = RemplacerTable(
        source.Ecrire(), KTagElement,
        TableDeSection(FichierAncien<TypeNetElementDossier>(KTagElement, {e}), KTagElement));
    TBasesEcole cible(false);
    LignesDossier(*cible.Base, false);
    const QString erreurs = cible.Lire(section);
    EXPECT_TRUE(erreurs.contains(QStringLiteral("Article ElementDossier inexistant pour le genre")))
        << erreurs.toStdString();
    const TCardinalDynArray n = cible.Base->XiElementDossier->TousLesNumeros();
    ASSERT_EQ(n.size(), 1);
    // The element loses only the reference its genre should have resolved; the next check makes
    // sure it is still attached to its case file.
    EXPECT_EQ(cible.Base->XiElementDossier->GetArticleExistant(n.first())->NumeroElement, 0u);
    EXPECT_NE(cible.Base->XiElementDossier->GetArticleExistant(n.first())->NumeroDossier, 0u);
}

// Stored from 20 in Dizudo and timetable bases, always in a Dorvane one.
TEST(NetDossier, VersionMinimaleSelonProduit) {
    const struct {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool stockee;
    } cas[] = {{PKV_TAV, {19, 0, 0, 0}, false},
               {PKV_TAV, {20, 0, 0, 0}, true},
               {PKV_DIZUDO, {19, 0, 0, 0}, false},
               {PKV_DORVANE, {5, 0, 0, 0}, true}};
    for (const auto &c : cas) {
        TBasesEcole b(false, c.version, c.produit);
        // Both tables must appear at the same version: elements without their case files, or the
        // reverse, would leave references that cannot be resolved.
        for (const QString &tag : {KTagDossier, KTagElement})
            EXPECT_EQ(b.Net->Table(tag) != nullptr, c.stockee)
                << tag.toStdString() << " " << c.version.EnChaine().toStdString();
    }
}
