/*
 * Checks the storage of punishments, of their schedules and of sanction periods: round trips, two
 * older punishment layouts, missing references, and the versions from which the tables exist. The
 * helpers create the people and the nature a punishment refers to, and return article numbers.
 * Hand-made rows need stored identifiers instead, obtained with IdentDeNumero or chosen by the
 * test, and the results are compared as numbers again. Referenced articles must be in the base
 * before their row is read, otherwise the reference is reported and left at 0.
 */
#include "stored/NetBaseEcoleEssai.h"

#include "stored/viescolaire/NetProgrammationPunition.h"
#include "stored/viescolaire/NetProgrammationSanction.h"
#include "stored/viescolaire/NetPunition.h"

#include "school/classes/Eleve.h"
#include "school/cours/Matiere.h"
#include "school/personnels/Personnel.h"
#include "school/professeurs/Professeur.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/ProgrammationPunition.h"
#include "school/viescolaire/ProgrammationSanction.h"
#include "school/viescolaire/Punition.h"
#include "school/viescolaire/ReportPunition.h"
#include "school/viescolaire/Sanction.h"

#include <gtest/gtest.h>

namespace {

// Serves both as the section name in the hand-made files and as the key given to Net->Table.
const QString KTagPunition = QStringLiteral("PUNITION");

// The pupils and staff are not stored: made alike in every base.
struct TPersonnesPunition {
    uint32_t Eleve, Accompagnateur, Personnel;
};
// Source and target bases go through the same calls in the same order, so that a reference written
// from one finds its counterpart in the other.
TPersonnesPunition PersonnesPunition(TBaseEcoleEssai &ABase) {
    TPersonnesPunition p{};
    p.Eleve = ABase.CreerEleve(QStringLiteral("Bernard"));
    p.Accompagnateur = ABase.CreerEleve(QStringLiteral("Petit"));
    TypePersonnel s;
    // The defaults go in first: s is declared without an initialiser, and setting them later would
    // overwrite the name.
    ABase.XiPersonnel->ValeursParDefautDe(s);
    s.Nom = QStringLiteral("Surveillant");
    // One authentication account serves both fields, and it must exist before the staff member
    // that names it is created.
    s.NumeroAuthentifiant = s.NumeroAuthentifiantENT = ABase.CreerAuthentifiant(s.Nom);
    p.Personnel = ABase.XiPersonnel->Creer(s);
    return p;
}

// A punishment requires a nature: one read without it is reported, so the tests expecting no error
// create this first.
uint32_t NaturePunitionEssai(TBaseEcoleEssai &ABase) {
    TypeNaturePunition n = ABase.XiNaturePunition->Defaut();
    n.Libelle = QStringLiteral("Retenue 😀");
    return ABase.XiNaturePunition->Creer(n);
}

// Gives null unless the base holds exactly one punishment, so a dropped row and a duplicated one
// both stop the caller's test.
const TypePunition *SeulePunition(const TBasesEcole &AB) {
    const TCardinalDynArray n = AB.Base->XiPunition->TousLesNumeros();
    return n.size() == 1 ? AB.Base->XiPunition->GetArticleExistant(n.first()) : nullptr;
}

} // namespace

// Every field and reference travels.
TEST(NetPunition, AllerRetour) {
    TBasesEcole b;
    const TPersonnesPunition p = PersonnesPunition(*b.Base);
    TypeMatiere m;
    b.Base->XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = QStringLiteral("SVT");
    TypePunition r{};
    r.NumeroEleve = p.Eleve;
    r.NumeroNaturePunition = NaturePunitionEssai(*b.Base);
    r.DateDemande = 45010;
    r.PlaceDemandee = 33;
    r.HorsCours = true;
    r.NumeroPersonnelDemandeur = p.Personnel;
    // A staff member and a teacher are both set as requesters, so that each of the two references
    // is exercised by the same row.
    r.NumeroProfesseurDemandeur = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    r.NumeroEleveAccompagnateur = p.Accompagnateur;
    r.Circonstance = QStringLiteral("Bavardage répété 😀");
    r.CommentaireDemande = QStringLiteral("Mercredi");
    // All true, because a flag lost on the way would read as false and go unnoticed if it had been
    // false at the start.
    r.LettreEnvoyee = r.SMSEnvoye = r.MessageEnvoye = r.RetenueMultiple = r.PublicationWeb = true;
    r.NumeroMatiere = b.Base->XiMatiere->Creer(m);
    r.DureePunition = 2;
    // The half is noon: the time must survive along with the day.
    r.DTVisuWeb = 45011.5;
    b.Base->XiPunition->Creer(r);
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      // The people alone are made again here; the nature and the
                                      // subject have to come from the file.
                                      PersonnesPunition(*ACible.Base);
                                      RetirerEleves(ACible);
                                      RetirerPersonnels(ACible);
                                  })
                  .toStdString(),
              "");
}

// Below 27 no accompanying pupil; below 26 neither message sent nor date seen on the web (a
// new punishment's); every other field, references included, is read.
TEST(NetPunition, FormesAnciennes) {
    for (const bool avant26 : {false, true}) {
        SCOPED_TRACE(avant26);
        // The base's version decides which layout the reader expects, so it must agree with the
        // row type chosen for the file below: 25 for the shorter one, 26 for the other.
        TBasesEcole cible(true, avant26 ? TypeVersion{25, 0, 0, 0} : TypeVersion{26, 0, 0, 0});
        const TPersonnesPunition p = PersonnesPunition(*cible.Base);
        const uint32_t nature = NaturePunitionEssai(*cible.Base);
        // This row is the single source of values: the shorter layout is filled from it, which
        // lets both passes share nearly all the expectations.
        TypeNetPunitionAvant27_0_0 r{};
        r.Ident = 4;
        r.IdentEleve = cible.Base->XiEleve->IdentDeNumero(p.Eleve);
        r.IdentNaturePunition = cible.Base->XiNaturePunition->IdentDeNumero(nature);
        r.DateDemande = 45010;
        r.IdentPersonnelDemandeur = cible.Base->XiPersonnel->IdentDeNumero(p.Personnel);
        r.Circonstance = QStringLiteral("Retard");
        r.SMSEnvoye = true;
        // Only the layout of 26 can carry this and the date seen on the web; the expectations on
        // these two fields therefore differ between the passes.
        r.MessageEnvoye = true;
        r.PublicationWeb = true;
        r.DureePunition = 3;
        r.RetenueMultiple = true;
        r.DTVisuWeb = 45012;
        // The shorter row is filled by position, so the order of the values must follow its fields
        // exactly. Zeros, false and empty braces are fields left unset; the 3 is the duration
        // checked below.
        const QByteArray fichier =
            avant26 ? FichierAncien<TypeNetPunitionAvant26_0_0>(
                          KTagPunition, {TypeNetPunitionAvant26_0_0{r.Ident,
                                                                    r.IdentEleve,
                                                                    r.IdentNaturePunition,
                                                                    r.DateDemande,
                                                                    0,
                                                                    false,
                                                                    r.IdentPersonnelDemandeur,
                                                                    0,
                                                                    r.Circonstance,
                                                                    {},
                                                                    0,
                                                                    0,
                                                                    false,
                                                                    true,
                                                                    true,
                                                                    0,
                                                                    3,
                                                                    true}})
                    : FichierAncien<TypeNetPunitionAvant27_0_0>(KTagPunition, {r});
        // The references left at 0 raise no error here, unlike a missing pupil or nature.
        EXPECT_EQ(cible.Lire(fichier).toStdString(), "");
        const TypePunition *lu = SeulePunition(cible);
        ASSERT_NE(lu, nullptr);
        EXPECT_EQ(lu->NumeroEleve, p.Eleve);
        EXPECT_EQ(lu->NumeroNaturePunition, nature);
        EXPECT_EQ(lu->NumeroPersonnelDemandeur, p.Personnel);
        EXPECT_EQ(lu->NumeroEleveAccompagnateur, 0u);
        EXPECT_EQ(lu->Circonstance, QStringLiteral("Retard"));
        EXPECT_TRUE(lu->SMSEnvoye);
        EXPECT_TRUE(lu->PublicationWeb);
        EXPECT_TRUE(lu->RetenueMultiple);
        EXPECT_EQ(lu->DureePunition, 3u);
        EXPECT_EQ(lu->MessageEnvoye, !avant26);
        // The expected date for 25 is taken from a freshly initialised punishment and not from a
        // constant, so the test still holds if that default changes.
        TypePunition neuve{};
        cible.Base->XiPunition->InitialiserArticle(&neuve);
        EXPECT_EQ(lu->DTVisuWeb, avant26 ? neuve.DTVisuWeb : 45012);
    }
}

// A missing pupil or nature is reported, the punishment read with 0; stored from 22 in
// Dizudo and timetable bases, always in a Dorvane one.
TEST(NetPunition, ReferencesRequisesEtVersions) {
    TBasesEcole cible(false);
    // Two ways of being missing: 999 matches no pupil, and the nature's identifier stays at 0.
    // Each must be named in the errors.
    TypeNetPunition r{};
    r.Ident = 1;
    r.IdentEleve = 999;
    const QString erreurs = cible.Lire(FichierAncien<TypeNetPunition>(KTagPunition, {r}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiEleve"))) << erreurs.toStdString();
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiNaturePunition"))) << erreurs.toStdString();
    const struct {
        TypeProduitOrlek produit;
        TypeVersion version;
        bool stockee;
    } cas[] = {{PKV_TAV, {21, 0, 0, 0}, false},
               {PKV_TAV, {22, 0, 0, 0}, true},
               {PKV_DIZUDO, {21, 0, 0, 0}, false},
               {PKV_DORVANE, {5, 0, 0, 0}, true}};
    for (const auto &c : cas) {
        // The set of tables depends on the version and product given at construction, so each case
        // needs a base of its own.
        TBasesEcole b(false, c.version, c.produit);
        EXPECT_EQ(b.Net->Table(KTagPunition) != nullptr, c.stockee)
            << int(c.produit) << " " << c.version.EnChaine().toStdString();
    }
}

// A punishment's schedule, every reference set; the state travels as the ordinal in the lowest
// byte of four (a stored 0x0102 is "no").
TEST(NetProgrammationPunition, AllerRetourEtEtat) {
    TBasesEcole b;
    const TPersonnesPunition p = PersonnesPunition(*b.Base);
    // Created from the inside out: the punishment needs its pupil and nature, and the schedule
    // needs the punishment's number.
    TypePunition punition{};
    punition.NumeroEleve = p.Eleve;
    punition.NumeroNaturePunition = NaturePunitionEssai(*b.Base);
    TypeProgrammationPunition r{};
    r.NumeroPunition = b.Base->XiPunition->Creer(punition);
    r.DateExecution = 45020;
    r.PlaceExecution = 5;
    r.DureeExecution = TypeDuree{1.0 / 24};
    r.NumeroPersonnelSurveillant = p.Personnel;
    r.NumeroProfesseurSurveillant = b.Base->XiProfesseur->NumeroProfesseurNonDesigne();
    r.DateRealisation = 45021;
    r.Etat = TE_Oui;
    r.Commentaire = QStringLiteral("Salle d'étude 😀");
    r.NumeroReportPunition =
        b.Base->XiReportPunition->Creer(TypeReportPunition{0, 45022.0, 3, 0, 0, 0});
    b.Base->XiProgrammationPunition->Creer(r);
    // Only the people are prepared in the target; the punishment, its nature and the postponement
    // arrive from the file.
    EXPECT_EQ(VerifierAllerRetour(b,
                                  [](TBasesEcole &ACible) {
                                      PersonnesPunition(*ACible.Base);
                                      RetirerEleves(ACible);
                                      RetirerPersonnels(ACible);
                                  })
                  .toStdString(),
              "");
    const QByteArray element = TableDeSection(b.Ecrire(), QStringLiteral("PROGRAMMATIONPUNITION"));
    // The state alone is a small number whose four bytes could turn up anywhere in the section.
    // Looking for it joined to the comment that follows fixes its width and its position.
    EXPECT_TRUE(element.contains(OctetsU32(TE_Oui) + OctetsChaine(r.Commentaire)));

    TBasesEcole cible;
    TypeNetProgrammationPunition n{};
    n.Ident = 8;
    n.IdentPunition = 999;
    // Taken whole this is 258; its lowest byte is 2, which gives TE_Non. The second byte must not
    // count.
    n.Etat = 0x0102;
    const QString erreurs = cible.Lire(
        FichierAncien<TypeNetProgrammationPunition>(QStringLiteral("PROGRAMMATIONPUNITION"), {n}));
    EXPECT_TRUE(erreurs.contains(QStringLiteral("TXiPunition"))) << erreurs.toStdString();
    // Found by the row's identifier, since the article's number is given by the base. A result of
    // 0 means the row was not kept.
    const uint32_t lu = cible.Base->XiProgrammationPunition->NumeroDeIdent(8);
    ASSERT_NE(lu, 0u);
    EXPECT_EQ(cible.Base->XiProgrammationPunition->GetArticleExistant(lu)->Etat, TE_Non);
    // The missing punishment costs only the reference: the schedule itself stays.
    EXPECT_EQ(cible.Base->XiProgrammationPunition->GetArticleExistant(lu)->NumeroPunition, 0u);
}

// A sanction's period names its sanction; stored from 2017 whatever the product.
TEST(NetProgrammationSanction, SanctionEtVersions) {
    const QString tag = QStringLiteral("PROGRAMMATIONSANCTION");
    TBasesEcole cible(false);
    TypeSanction s{};
    // The identifier is chosen here so that the 12 in the row below finds this sanction; the
    // number returned on creation is what the period must hold once read.
    s.Ident = 12;
    const uint32_t sanction = cible.Base->XiSanction->CreerArticle(&s);
    // Values by position: identifier 1, sanction 12, then the two dates of the period, the second
    // being DateFin.
    EXPECT_EQ(cible
                  .Lire(FichierAncien<TypeNetProgrammationSanction>(
                      tag, {TypeNetProgrammationSanction{1, 12, 45000, 45002}}))
                  .toStdString(),
              "");
    const uint32_t lu = cible.Base->XiProgrammationSanction->NumeroDeIdent(1);
    ASSERT_NE(lu, 0u);
    EXPECT_EQ(cible.Base->XiProgrammationSanction->GetArticleExistant(lu)->NumeroSanction,
              sanction);
    EXPECT_EQ(cible.Base->XiProgrammationSanction->GetArticleExistant(lu)->DateFin, 45002);
    // Both products change between the same two versions, whereas the punishments' table depends
    // on the product. Each base is a temporary that ends with its statement, so the table pointer
    // is compared on the spot and not kept.
    for (const TypeProduitOrlek produit : {PKV_TAV, PKV_DORVANE}) {
        EXPECT_EQ(TBasesEcole(false, {27, 0, 2, 0}, produit).Net->Table(tag), nullptr);
        EXPECT_NE(TBasesEcole(false, {2017, 0, 0, 0}, produit).Net->Table(tag), nullptr);
    }
}
