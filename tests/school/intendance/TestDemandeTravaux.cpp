/*
 * Checks works requests with their natures, requesters, places and attached documents. A requester
 * and a place are each a genre plus a number, and the same number under another genre is a
 * different person or place, so searches and reference checks have to use both parts. The helpers
 * that create rows come from TTravauxEssai, and the fixture adds references to the three tables
 * under test. Dates are day numbers whose fraction is the time, which matters for the default date
 * and for the period search.
 */
#include "school/intendance/DemandeTravaux.h"
#include "school/intendance/NatureTravaux.h"
#include "school/intendance/RelationDemandeTravauxDocJointEtablissement.h"

#include "school/HorlogeEssai.h"
#include "school/intendance/TravauxEssai.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "school/agenda/InternetEvenement.h"
#include "school/communication/DocJointEtablissement.h"
#include "school/communication/InternetRelationEvenementDocJointEtablissement.h"
#include "school/intendance/EtatAvancement.h"
#include "school/intendance/OrigineCreationNatureTravaux.h"
#include "school/notation/GenreFamilleGenerique.h"
#include "school/professeurs/Professeur.h"
#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/types/LieuIntendance.h"
#include "school/viescolaire/LieuDossier.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
// Base comes from TTravauxEssai. Base classes are built before members, so it is ready when these
// references are bound.
struct TDemandesTravauxEssai : ::testing::Test, TTravauxEssai {
    TXiNatureTravaux &Natures = *Base->XiNatureTravaux;
    TXiDemandeTravaux &Demandes = *Base->XiDemandeTravaux;
    TXiRelationDemandeTravauxDocJointEtablissement &Documents =
        *Base->XiRelationDemandeTravauxDocJointEtablissement;
};
} // namespace

// A label once; one nature per predefined origin, users' natures as many as wanted; a
// predefined nature cannot be changed.
TEST_F(TDemandesTravauxEssai, Natures) {
    const uint32_t nettoyage =
        Nature(LibelleOrigineCreationNatureTravaux(OCNT_Nettoyage), OCNT_Nettoyage);
    const uint32_t peinture = Nature(u"Peinture"_s);
    EXPECT_NE(Nature(u"Vitrerie"_s), 0u);
    // Labels are compared without regard to case, so "peinture" collides with "Peinture".
    EXPECT_THROW(Nature(u"peinture"_s), EExceptionCreationImpossible);
    // The label is free; it is the second use of the predefined origin that is refused.
    EXPECT_THROW(Nature(u"Lavage"_s, OCNT_Nettoyage), EExceptionCreationImpossible);
    EXPECT_FALSE(Natures.ArticleModifiable(nettoyage));
    EXPECT_TRUE(Natures.ArticleModifiable(peinture));
    // An unknown number answers false instead of throwing.
    EXPECT_FALSE(Natures.ArticleModifiable(999));
    // Being predefined blocks changes to a nature but not its deletion.
    EXPECT_TRUE(Natures.ArticleSupprimable(nettoyage));
}

// The empty request is dated today at midnight, in no room; the requester is its only
// required reference, and the rooms and places are told apart by the place's genre.
TEST_F(TDemandesTravauxEssai, DefautsEtReferences) {
    // The clock is set to 18:00 on day 45123 (0.75 of a day), so an expected date of 45123.0
    // proves that the time is dropped.
    THorlogeEssai horloge(45123.75);
    TypeDemandeTravaux vide;
    Demandes.ValeursParDefautDe(vide);
    EXPECT_EQ(vide.DateDemande, 45123.0);
    EXPECT_EQ(vide.Lieu, SalleNonSelectionnee);
    EXPECT_EQ(vide.Etat, tea_Demande);

    const uint32_t prof = Professeur(u"Martin"_s);
    TypeDemandeTravaux r = NouvelleDemande({GIA_Professeur, prof});
    EXPECT_NE(Demandes.Creer(r), 0u); // no place, no nature
    // Zero is refused for the requester just as an unknown number is, although it is accepted as
    // "none" for the nature.
    r.NumeroDemandeur = 0;
    EXPECT_THROW(Demandes.Creer(r), EExceptionReferencementInvalide);
    r.NumeroDemandeur = 999;
    EXPECT_THROW(Demandes.Creer(r), EExceptionReferencementInvalide);

    const uint32_t salle = Salle(u"B12"_s), lieu = Lieu(u"Préau"_s);
    // The request is rebuilt because r still carries the unknown requester 999, which would make
    // the next creation fail.
    r = NouvelleDemande({GIA_Professeur, prof});
    r.Lieu = {GLI_LieuDossier, lieu};
    r.NumeroNature = Nature(u"Peinture"_s);
    const uint32_t auPreau = Demandes.Creer(r);
    // Each genre of place checks its own table.
    r.Lieu = {GLI_Salle, salle};
    EXPECT_NE(Demandes.Creer(r), 0u);
    for (const TypeGenreLieuIntendance genre : {GLI_Salle, GLI_LieuDossier}) {
        r.Lieu = {genre, 999};
        EXPECT_THROW(Demandes.Creer(r), EExceptionReferencementInvalide);
    }
    // The request auPreau names this place, and requests also name the nature and the teacher, so
    // all three deletions must be refused.
    EXPECT_THROW(Base->XiLieuDossier->Supprimer(TCardinalDynArray{lieu}),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Natures.Supprimer(TCardinalDynArray{r.NumeroNature}),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_THROW(Base->XiProfesseur->Supprimer(TCardinalDynArray{prof}),
                 EExceptionReferencementArticleSurSuppression);
    // Nothing refers to the request itself, so it may go; an unknown number is not deletable.
    EXPECT_TRUE(Demandes.ArticleSupprimable(auPreau));
    EXPECT_FALSE(Demandes.ArticleSupprimable(999));
}

TEST_F(TDemandesTravauxEssai, Recherches) {
    const auto [prof, perso] = ProfesseurEtPersonnelHomonymes();
    // The test depends on the teacher and the staff member having the same number: if they
    // differed, a search that ignored the genre would still pass.
    ASSERT_EQ(prof, perso);
    const uint32_t salle = Salle(u"B12"_s), lieu = Lieu(u"Préau"_s);
    const uint32_t peinture = Nature(u"Peinture"_s);
    const auto creer = [&](TypeIndividuAuteur AQui, TypeLieuIntendance ALieu, TDateTime ADate,
                           TypeEtatAvancement AEtat, uint32_t ANature = 0) {
        TypeDemandeTravaux r = NouvelleDemande(AQui, ADate, AEtat);
        r.Lieu = ALieu;
        r.NumeroNature = ANature;
        return Demandes.Creer(r);
    };
    const TypeIndividuAuteur p{GIA_Professeur, prof}, s{GIA_Personnel, perso};
    // The dates run 45002, 45001, 45000, 45003, so the lists expected below, such as {a, c, d},
    // follow creation and not date.
    const uint32_t a = creer(p, {GLI_Salle, salle}, 45002, tea_Accepte, peinture);
    const uint32_t b = creer(p, {GLI_LieuDossier, lieu}, 45001, tea_Demande);
    const uint32_t c = creer(s, {GLI_Salle, salle}, 45000, tea_Refuse, peinture);
    const uint32_t d = creer(p, {GLI_Salle, salle}, 45003, tea_Demande);

    EXPECT_EQ(Demandes.DemandesDeLieu(salle, GLI_Salle), (TCardinalDynArray{a, c, d}));
    // A room and a place of one number are two places.
    EXPECT_EQ(Demandes.DemandesDeLieu(lieu, GLI_LieuDossier), TCardinalDynArray{b});
    EXPECT_EQ(Demandes.DemandesDeNature(peinture), (TCardinalDynArray{a, c}));
    EXPECT_EQ(Demandes.DemandesDeDemandeur(prof, GIA_Professeur), (TCardinalDynArray{a, b, d}));
    EXPECT_EQ(Demandes.DemandesDeDemandeur(perso, GIA_Personnel), TCardinalDynArray{c});
    EXPECT_EQ(Demandes.Demandeur(c), s);
    // An unknown request gives a default requester rather than an error.
    EXPECT_EQ(Demandes.Demandeur(999), TypeIndividuAuteur());

    // An empty set of states matches nothing; it does not mean "any state".
    EXPECT_TRUE(Demandes.DemandesDansEtats({}).IsEmpty());
    EXPECT_TRUE(Demandes.DemandesDansEtats(EnsembleDEtats(TousLesEtats())).IsEqual({a, b, c, d}));
    EXPECT_TRUE(Demandes.DemandesDansEtats({tea_Demande, tea_Refuse}).IsEqual({b, c, d}));
    // State and requester must both match. Asking for refused requests gives nothing for p and c
    // for s, since c is the only refused one.
    EXPECT_TRUE(
        Demandes.DemandesDeDemandeurDansEtats({tea_Demande, tea_Accepte}, p).IsEqual({a, b, d}));
    EXPECT_TRUE(Demandes.DemandesDeDemandeurDansEtats({tea_Refuse}, p).IsEmpty());
    EXPECT_TRUE(Demandes.DemandesDeDemandeurDansEtats({tea_Refuse}, s).IsEqual({c}));
}

// A document attached to requests: once per request, listed both ways; a request counts for
// a period by its date and time as stored.
TEST_F(TDemandesTravauxEssai, DocumentsJoints) {
    const uint32_t prof = Professeur(u"Martin"_s);
    const uint32_t plan = Document(u"Plan"_s), photo = Document(u"Photo"_s);
    // Day 45010.5 is noon, and 45009 is midnight at the start of the day before.
    const uint32_t midi = Demande({GIA_Professeur, prof}, 45010.5);
    const uint32_t veille = Demande({GIA_Professeur, prof}, 45009);
    const auto joindre = [&](uint32_t ADemande, uint32_t ADocument) {
        return Documents.Creer(
            TypeRelationDemandeTravauxDocJointEtablissement{0, ADemande, ADocument});
    };
    // The photo is attached before the plan, although the plan was created first, so row order and
    // document order differ for this request.
    const uint32_t r1 = joindre(midi, photo), r2 = joindre(midi, plan), r3 = joindre(veille, plan);
    EXPECT_THROW(joindre(midi, plan), EExceptionCreationImpossible);
    EXPECT_THROW(joindre(0, plan), EExceptionReferencementInvalide);
    EXPECT_THROW(joindre(midi, 0), EExceptionReferencementInvalide);

    EXPECT_EQ(Documents.NumeroRelation(midi, plan), r2);
    EXPECT_EQ(Documents.NumeroRelation(veille, photo), 0u);
    EXPECT_TRUE(Documents.RelationsDeDemande(midi).IsEqual({r2, r1}));
    EXPECT_TRUE(Documents.RelationsDeDocument(plan).IsEqual({r2, r3}));
    EXPECT_TRUE(Documents.DocumentsDeDemande(midi).IsEqual({plan, photo}));
    EXPECT_TRUE(Documents.DemandesDeDocument(plan).IsEqual({midi, veille}));
    EXPECT_THROW(Base->XiDocJointEtablissement->Supprimer(TCardinalDynArray{plan}),
                 EExceptionReferencementArticleSurSuppression);

    // Noon of the last day is past a last bound at that day's midnight.
    EXPECT_FALSE(Documents.DocumentADemandeDePeriode(photo, 45010, 45010));
    EXPECT_TRUE(Documents.DocumentADemandeDePeriode(photo, 45010, 45010.5));
    EXPECT_TRUE(Documents.DocumentADemandeDePeriode(plan, 45009, 45009));
    // The plan's requests are at 45009 and 45010.5, both before the range begins.
    EXPECT_FALSE(Documents.DocumentADemandeDePeriode(plan, 45011, 45020));
    EXPECT_FALSE(Documents.DocumentADemandeDePeriode(999, 0, 99999));

    // The same document on an event of that day is inside the same range: events go by day.
    TypeInternetEvenement e;
    Base->XiInternetEvenement->ValeursParDefautDe(e);
    e.Titre = u"Visite"_s;
    // The event starts and ends at noon, the same moment as the request that failed for 45010 to
    // 45010; here that range must match because only the day is compared.
    e.DateHeureDebut = e.DateHeureFin = 45010.5;
    const uint32_t evenement = Base->XiInternetEvenement->Creer(e);
    // The document comes before the event in this relation, whereas the request relation puts its
    // document last.
    Base->XiInternetRelationEvenementDocJointEtablissement->Creer(
        TypeInternetRelationEvenementDocJointEtablissement{0, photo, evenement});
    EXPECT_TRUE(Base->XiInternetRelationEvenementDocJointEtablissement->DocumentAEvenementDePeriode(
        photo, 45010, 45010));
}
