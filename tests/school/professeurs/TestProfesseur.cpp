/*
 * Checks the teachers' table: default values, required and unique fields, the reserved placeholder
 * rows, searches by name, and values read through other tables such as statuses, rooms and contact
 * details. Each fixture test starts from a new base that already holds two placeholder teachers,
 * which is why some counts exceed the rows a test creates. Records come from the base's
 * NouveauProfesseur, which fills the required references, and a test then alters the fields it is
 * about before calling Creer. The last test needs no base, since it calls a static function on a
 * record in memory.
 */
#include "school/professeurs/Professeur.h"

#include "school/BaseEcoleEssai.h"

#include "core/dates/Calendrier.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/classes/Salle.h"
#include "school/cours/Matiere.h"
#include "school/etablissement/FichierExterne.h"
#include "school/lieux/Coordonnees.h"
#include "school/lieux/Ville.h"
#include "school/parametres/ParametresRessources.h"
#include "school/personnels/AutorisationProfesseur.h"
#include "school/personnels/CanalCommunication.h"
#include "school/personnels/OrigineCreationStatutProfesseur.h"
#include "school/personnels/Statut.h"
#include "school/personnels/TypesProfesseur.h"
#include "school/types/GenreRessource.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TProfesseursEssai : ::testing::Test {
    // Declared before P, which refers to a table it owns.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiProfesseur &P = *Base->XiProfesseur;
    uint32_t Creer(const QString &ANom, const QString &APrenom) {
        return P.Creer(Base->NouveauProfesseur(ANom, APrenom));
    }
};

// Copies a list into an array so that it can be compared, order included, with TableauCardinal.
TCardinalDynArray Tableau(const TypeListeCardinal &AListe) {
    TCardinalDynArray r;
    for (int32_t i = 0; i < AListe.Count(); ++i) r.append(AListe[i]);
    return r;
}
} // namespace

TEST_F(TProfesseursEssai, ParDefautEtReferencesRequises) {
    // Set before the defaults are asked for, because the default service quota is taken from this
    // parameter.
    Base->ParametresRessources->SetValeurQuotiteProfesseurParDefaut(18.0 / 24);
    TypeProfesseur r;
    P.ValeursParDefautDe(r);
    EXPECT_EQ(r.OrigineCreation, OCPr_Utilisateur);
    EXPECT_EQ(r.NombreDOccurences, 1);
    EXPECT_EQ(r.NumeroStatut, Base->XiStatut->NumeroStatutDefinitif());
    EXPECT_EQ(Base->XiStatut->Get(r.NumeroStatut)->Libelle, u"Définitif"_s);
    EXPECT_EQ(r.NumeroMatierePref, Base->XiMatiere->NumeroMatiereVide());
    // Rules out a match by accident: the comparison above would also hold if both sides were 0.
    EXPECT_NE(r.NumeroMatierePref, 0u);
    EXPECT_EQ(r.NumeroAutorisation, Base->XiAutorisationProfesseur->NumeroProfilParDefaut());
    EXPECT_NE(r.NumeroAutorisation, 0u);
    EXPECT_EQ(r.QuotiteService.Valeur,
              Base->ParametresRessources->GetValeurQuotiteProfesseurParDefaut());
    EXPECT_DOUBLE_EQ(r.MaxHeuresServices.Valeur, 1.0 / 24);
    EXPECT_TRUE(r.CommunicationAutorisation == TypeCanauxCommunication{CC_Responsable});

    // The logins and the constraints row are required: the services make them first.
    r.Nom = u"Durand"_s;
    EXPECT_THROW(P.Creer(r), EExceptionReferencementInvalide);
    const TypeProfesseur complet = Base->NouveauProfesseur(u"Durand"_s, QString());
    // Pointers to members let one loop put a bad number in each required field in turn.
    struct {
        const char *champ;
        uint32_t TypeProfesseur::*numero;
    } const requis[] = {
        {"NumeroAuthentifiant", &TypeProfesseur::NumeroAuthentifiant},
        {"NumeroAuthentifiantENT", &TypeProfesseur::NumeroAuthentifiantENT},
        {"NumeroAuthentifiantVelmar", &TypeProfesseur::NumeroAuthentifiantVelmar},
        {"NumeroContraintes", &TypeProfesseur::NumeroContraintes},
        {"NumeroStatut", &TypeProfesseur::NumeroStatut},
        {"NumeroMatierePref", &TypeProfesseur::NumeroMatierePref},
        {"NumeroAutorisation", &TypeProfesseur::NumeroAutorisation},
    };
    for (const auto &c : requis) {
        // 0 stands for a missing reference and 999 for a row that does not exist; both must be
        // refused.
        for (const uint32_t valeur : {0u, 999u}) {
            // Starts again from the full record, so that only one field is wrong per attempt.
            TypeProfesseur faux = complet;
            faux.*c.numero = valeur;
            EXPECT_THROW(P.Creer(faux), EExceptionReferencementInvalide) << c.champ << valeur;
        }
    }
    // The unaltered record is accepted, so the refusals above came from the altered field alone.
    EXPECT_NE(P.Creer(complet), 0u);
}

TEST_F(TProfesseursEssai, Reserves) {
    // These two rows come with the base; nothing in this test creates them.
    const uint32_t vide = P.NumeroProfesseurVide(), nonDesigne = P.NumeroProfesseurNonDesigne();
    ASSERT_NE(vide, 0u);
    ASSERT_NE(nonDesigne, 0u);
    EXPECT_EQ(P.PremierProfesseurReserve(), vide);
    EXPECT_EQ(P.NumeroDeOrigineCreation(OCPr_Vide), vide);
    EXPECT_EQ(P.NumeroDeOrigineCreation(OCPr_Pre_NonDesigne), nonDesigne);
    EXPECT_EQ(P.Get(nonDesigne)->Nom, u"- Non encore désigné -"_s);
    EXPECT_TRUE(P.EstProfesseurMultiple(nonDesigne));
    EXPECT_EQ(P.NombreDOccurences(nonDesigne), 300);

    const uint32_t a = Creer(u"Martin"_s, u"Luc"_s), b = Creer(u"Bernard"_s, u"Anne"_s),
                   c = Creer(u"Martin"_s, u"Anne"_s);
    // Three teachers of this origin exist, yet the answer is 0: the lookup by origin serves the
    // placeholders, which have one row each.
    EXPECT_EQ(P.NumeroDeOrigineCreation(OCPr_Utilisateur), 0u);
    EXPECT_EQ(P.NombreProfesseursReserves(), 2);
    EXPECT_EQ(P.NombreProfesseursReels(), 3);
    EXPECT_TRUE(P.EnsembleNumerosProfesseursReels() == TypeEnsembleCardinal({a, b, c}));
    // By last name, then first name: Bernard Anne, Martin Anne, Martin Luc.
    EXPECT_EQ(Tableau(P.ProfesseursReelsParNom()), TableauCardinal({b, c, a}));
    // Placeholders, zero and an unknown number all count as not real.
    for (const uint32_t n : {vide, nonDesigne, 0u, 999u}) EXPECT_FALSE(P.EstProfesseurReel(n)) << n;
    EXPECT_TRUE(P.EstProfesseurReel(a));

    // A second row of a placeholder origin.
    TypeProfesseur autre = Base->NouveauProfesseur(u"Autre"_s, QString());
    autre.OrigineCreation = OCPr_Vide;
    EXPECT_THROW(P.Creer(autre), EExceptionCreationImpossible);
}

TEST_F(TProfesseursEssai, NomsEtRecherche) {
    const uint32_t a = Creer(u"Lefèvre"_s, u"Hélène"_s);
    EXPECT_THROW(Creer(u"Lefèvre"_s, u"Hélène"_s), EExceptionCreationImpossible);
    // Accents count for uniqueness, so this name can stand beside the accented one.
    const uint32_t b = Creer(u"Lefevre"_s, u"Helene"_s);
    EXPECT_EQ(P.NumeroDeNomEtPrenom(u"Lefèvre"_s, u"Hélène"_s), a);
    EXPECT_EQ(P.NumeroDeNomEtPrenom(u"Lefèvre"_s, u"Paul"_s), 0u);
    EXPECT_EQ(P.TrouverNumero(u"Lefevre"_s, u"Helene"_s, false), b);
    // These accents match neither row, so the exact search fails. With the last argument true
    // accents are ignored, and the next check accepts either row because both then match.
    EXPECT_EQ(P.TrouverNumero(u"Lefêvre"_s, u"Hèlene"_s, false), 0u);
    EXPECT_NE(P.TrouverNumero(u"Lefêvre"_s, u"Hèlene"_s, true), 0u);
    // Outer spaces are dropped before comparing, but accents still count: b is not in the result.
    EXPECT_EQ(Tableau(P.NumerosDeNomEtPrenom(u"  Lefèvre "_s, u"Hélène "_s)), TableauCardinal({a}));

    const uint32_t c = Creer(u"Dupont"_s, u"Jean-Marc"_s);
    // The third argument lists characters to leave out on both sides, and case is ignored. Without
    // hyphen and space, "Jean-Marc" and "JEAN MARC" both reduce to JEANMARC. With the hyphen alone
    // removed, the searched name keeps its space and no longer matches.
    EXPECT_EQ(Tableau(P.NumerosDeNomEtPrenomSansCaracteres(u"DUPONT"_s, u"JEAN MARC"_s, u"- "_s)),
              TableauCardinal({c}));
    EXPECT_EQ(P.NumerosDeNomEtPrenomSansCaracteres(u"DUPONT"_s, u"JEAN MARC"_s, u"-"_s).Count(), 0);
}

TEST_F(TProfesseursEssai, PhotoEtGuidUniquesSeulementRenseignes) {
    const uint32_t photo = Base->XiFichierExterne->Creer(TypeFichierExterne{});
    TypeProfesseur r = Base->NouveauProfesseur(u"A"_s, QString());
    // A GUID made only of blanks counts as not filled in, so it takes no part in the uniqueness
    // check and the next teacher can have a blank one too.
    r.GuidVieEtab = u"  \t"_s;
    const uint32_t a = P.Creer(r);
    r = Base->NouveauProfesseur(u"B"_s, QString());
    r.GuidVieEtab = u" "_s;
    const uint32_t b = P.Creer(r);
    EXPECT_NE(a, b);
    // Zero means no photo, so it must not lead to a teacher.
    EXPECT_EQ(P.NumeroDeFichierExternePhoto(0), 0u);

    r = Base->NouveauProfesseur(u"C"_s, QString());
    r.NumeroFichierExternePhoto = photo;
    r.GuidVieEtab = u"{1}"_s;
    const uint32_t c = P.Creer(r);
    EXPECT_EQ(P.NumeroDeFichierExternePhoto(photo), c);
    EXPECT_EQ(P.NumeroFichierExternePhoto(c), photo);
    r = Base->NouveauProfesseur(u"D"_s, QString());
    r.NumeroFichierExternePhoto = photo;
    // Only the photo is shared with C here; the GUID is tested separately with E below.
    EXPECT_THROW(P.Creer(r), EExceptionCreationImpossible);
    r = Base->NouveauProfesseur(u"E"_s, QString());
    r.GuidVieEtab = u"{1}"_s;
    EXPECT_THROW(P.Creer(r), EExceptionCreationImpossible);
    // C still refers to the photo, which blocks its deletion.
    EXPECT_THROW(Base->XiFichierExterne->Supprimer(TCardinalDynArray{photo}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TProfesseursEssai, ValeursDUnProfesseurAbsent) {
    // Set explicitly so that the quota expected below for an absent teacher is known to come from
    // this parameter.
    Base->ParametresRessources->SetValeurQuotiteProfesseurParDefaut(18.0 / 24);
    const uint32_t absent = 999;
    EXPECT_FALSE(P.EstExtrait(absent));
    EXPECT_FALSE(P.EstRemplacantPotentiel(absent));
    EXPECT_FALSE(P.EstProfesseurMultiple(absent));
    EXPECT_EQ(P.NombreDOccurences(absent), 0);
    EXPECT_EQ(P.NumeroMatierePref(absent), 0u);
    EXPECT_EQ(P.NumeroSallePreferentielle(absent), 0u);
    // Not every getter answers zero or false for an unknown number: the quota and the
    // authorisation profile fall back to the defaults a new teacher would get.
    EXPECT_EQ(P.QuotiteService(absent).Valeur,
              Base->ParametresRessources->GetValeurQuotiteProfesseurParDefaut());
    EXPECT_EQ(P.NumeroAutorisationDeProfesseur(absent),
              Base->XiAutorisationProfesseur->NumeroProfilParDefaut());
    EXPECT_EQ(P.StatutDeProfesseur(absent), STP_Aucun);
    EXPECT_FALSE(P.CommunicationResponsableAutorisee(absent));
    TypeAutorisationProfesseur defaut;
    Base->XiAutorisationProfesseur->ValeursParDefautDe(defaut);
    // The whole authorisation record falls back too; its label is compared with that of a default
    // record.
    EXPECT_EQ(P.AutorisationDeProfesseur(absent).Libelle, defaut.Libelle);
    TypeProfesseur lu;
    EXPECT_FALSE(P.LireProfesseur(absent, lu));
}

TEST_F(TProfesseursEssai, ValeursLuesDesTablesReferencees) {
    TypeProfesseur r = Base->NouveauProfesseur(u"Petit"_s, u"Jean"_s);
    // The reserved empty room is a real row with its own number, but the getter reports it as 0,
    // meaning no preferred room.
    r.NumeroSallePreferentielle = Base->XiSalle->NumeroSalleVide();
    r.NumeroStatut = Base->XiStatut->NumeroDeOrigineCreation(OCST_Pre_Provisoire);
    // Replaces the default set, which holds CC_Responsable, so the two channel getters must give
    // opposite answers.
    r.CommunicationAutorisation = TypeCanauxCommunication{CC_Eleve};
    const uint32_t a = P.Creer(r);
    EXPECT_EQ(P.NumeroSallePreferentielle(a), 0u);
    // The teacher row stores only a status number; the kind of status is read from the row it
    // refers to.
    EXPECT_EQ(P.StatutDeProfesseur(a), STP_Provisoire);
    EXPECT_FALSE(P.CommunicationResponsableAutorisee(a));
    EXPECT_TRUE(P.CommunicationEleveAutorisee(a));
    EXPECT_EQ(P.ProfesseursAvecNumeroStatut(r.NumeroStatut), TableauCardinal({a}));
    EXPECT_EQ(P.ProfesseursAvecNumeroAuthentifiantVelmar(r.NumeroAuthentifiantVelmar),
              TableauCardinal({a}));
    EXPECT_EQ(P.AutorisationDeProfesseur(a).Libelle,
              Base->XiAutorisationProfesseur->Get(r.NumeroAutorisation)->Libelle);

    TypeSalle salle;
    Base->XiSalle->ValeursParDefautDe(salle);
    salle.Nom = u"S1"_s;
    // Reads the stored row back into r first, so that Modifier changes the room and leaves the
    // other fields as they were.
    ASSERT_TRUE(P.Lire(a, r));
    r.NumeroSallePreferentielle = Base->XiSalle->Creer(salle);
    P.Modifier(a, r);
    EXPECT_EQ(P.NumeroSallePreferentielle(a), r.NumeroSallePreferentielle);
    // A room set through Modifier is protected from deletion just like a reference given at
    // creation.
    EXPECT_THROW(Base->XiSalle->Supprimer(TCardinalDynArray{r.NumeroSallePreferentielle}),
                 EExceptionReferencementArticleSurSuppression);
}

TEST_F(TProfesseursEssai, Coordonnees) {
    // Created from the far end of the chain: the town, then the contact details that name it, then
    // the teacher who names the details.
    const uint32_t ville = Base->XiVille->Creer(TypeVille{0, u"Rennes"_s, 0, QString()});
    TypeCoordonnees coordonnees;
    Base->XiCoordonnees->ValeursParDefautDe(coordonnees);
    coordonnees.NumeroVille = ville;
    coordonnees.Email = u"p@ecole.fr"_s;
    coordonnees.EmailAutorise = true;
    TypeProfesseur r = Base->NouveauProfesseur(u"Martin"_s, u"Luc"_s);
    r.NumeroCoordonnees = Base->XiCoordonnees->Creer(coordonnees);
    // Only the general information flag is set, so the check on the parents' flag below must stay
    // false for the same address.
    r.DestinataireInfosGenerales = true;
    const uint32_t a = P.Creer(r);
    const uint32_t b = Creer(u"Petit"_s, u"Jean"_s);
    EXPECT_EQ(P.EmailDeProfesseur(a), u"p@ecole.fr"_s);
    EXPECT_TRUE(P.EstDestinataireEmailInfosGenerales(a));
    EXPECT_FALSE(P.EstDestinataireEmailInfosParent(a));
    // b has neither contact details nor the flag, and the answer is false rather than an error.
    EXPECT_FALSE(P.EstDestinataireEmailInfosGenerales(b));
    EXPECT_EQ(P.NumeroVilleDeProfesseur(a), ville);
    EXPECT_TRUE(P.ProfesseursDeVille(ville) == TypeEnsembleCardinal({a}));
    EXPECT_EQ(P.NombreProfesseursDeVille(ville), 1);
    // Every row without contact details, the placeholders among them.
    EXPECT_EQ(P.NombreProfesseursDeVille(0), 3);
    // All four rows: the three counted above plus a, which has a town but is still listed under
    // country 0.
    EXPECT_EQ(P.ProfesseursDePays(0).Count(), 4);
}

TEST_F(TProfesseursEssai, ProfesseursSelonDrapeau) {
    TypeProfesseur r = Base->NouveauProfesseur(u"A"_s, QString());
    r.ConsultationCDTAutorisee = true;
    // The later start date goes to the teacher created first, so that sorting by start date gives
    // b before a, against both creation order and name.
    r.DateDebutConsultationCDT = 2;
    const uint32_t a = P.Creer(r);
    r = Base->NouveauProfesseur(u"B"_s, QString());
    r.ConsultationCDTAutorisee = true;
    r.DateDebutConsultationCDT = 1;
    r.RemplacantPotentiel = true;
    const uint32_t b = P.Creer(r);
    EXPECT_EQ(P.ProfesseursSelonConsultationCDT(true), TableauCardinal({b, a}));
    EXPECT_EQ(P.ProfesseursSelonConsultationCDT(false).size(), 2); // the placeholders
    EXPECT_EQ(P.ProfesseursSelonRemplacantPotentiel(true), TableauCardinal({b}));
    EXPECT_TRUE(P.EstRemplacantPotentiel(b));
    EXPECT_FALSE(P.EstRemplacantPotentiel(a));
}

TEST_F(TProfesseursEssai, Extraction) {
    const uint32_t a = Creer(u"A"_s, QString()), b = Creer(u"B"_s, QString()),
                   c = Creer(u"C"_s, QString());
    // Extraction is a selection of teachers that starts empty in a new base.
    EXPECT_EQ(P.NombreProfesseursExtraits(), 0);
    // The result tells whether anything changed; a placeholder cannot be extracted, so it is
    // false.
    EXPECT_FALSE(P.SetEstExtrait(P.NumeroProfesseurVide(), true));
    EXPECT_TRUE(P.SetEstExtraitTous(true));
    EXPECT_TRUE(P.ProfesseursExtraits() == TypeEnsembleCardinal({a, b, c}));
    EXPECT_FALSE(P.EstExtrait(P.NumeroProfesseurNonDesigne()));
    // Everyone real is already extracted, so a second identical call changes nothing and returns
    // false.
    EXPECT_FALSE(P.SetEstExtraitTous(true));
    // With true, the list replaces the selection instead of adding to it: {a, b, c} becomes {b}.
    // With false, as further down, the listed teachers are taken out of it.
    EXPECT_TRUE(P.SetEstExtraitListe(TCardinalDynArray{b}, true));
    EXPECT_TRUE(P.EnsembleProfesseursExtraits() == TypeEnsembleCardinal({b}));
    EXPECT_TRUE(P.SetEstExtraitListe(TCardinalDynArray{b}, false));
    EXPECT_EQ(P.NombreProfesseursExtraits(), 0);
}

// Consultation is open from 1 to 15 March. The expected states are 0 when not authorised, 3 before
// the period, 2 within it and 1 after it.
TEST(Professeur, EtatConsultationCDT) {
    TypeProfesseur p{};
    p.ConsultationCDTAutorisee = true;
    p.DateDebutConsultationCDT = TMethodesCalendrier::EncoderDate(2026, 3, 1);
    p.DateFinConsultationCDT = TMethodesCalendrier::EncoderDate(2026, 3, 15);
    const struct {
        int mois, jour;
        // Fraction of a day added to the date: 18.0 / 24 is 0.75, six in the evening.
        double heure;
        int32_t etat;
    } cas[] = {
        {3, 15, 18.0 / 24, 2}, {3, 1, 0, 2}, {3, 16, 0, 1}, {2, 28, 0, 3}, {2, 28, 23.0 / 24, 3},
    };
    for (const auto &c : cas)
        EXPECT_EQ(TXiProfesseur::EtatConsultationCDT(
                      p, TMethodesCalendrier::EncoderDate(2026, c.mois, c.jour) + c.heure),
                  c.etat)
            << c.mois << "/" << c.jour;
    // 5 March lies inside the period, so the 0 can come only from the missing authorisation, which
    // takes precedence over the dates.
    p.ConsultationCDTAutorisee = false;
    EXPECT_EQ(TXiProfesseur::EtatConsultationCDT(p, TMethodesCalendrier::EncoderDate(2026, 3, 5)),
              0);
}
