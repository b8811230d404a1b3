/*
 * Checks the queries on the elements placed in pupils' files: absences, latenesses, punishments
 * and incidents. The fixture's helpers create the files and the facts, and Element puts a fact in
 * a file under its genre, the number having a meaning only with that genre. The tests ask whether
 * a file exists for one element alone, which files carry given objects, and which punishments or
 * protagonists already have a file.
 */
#include "school/viescolaire/RequetesElementDossier.h"

#include "school/viescolaire/DisciplineEssai.h"

#include "school/types/GenreIndividuAuteur.h"
#include "school/types/GenreRessource.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/Dossier.h"
#include "school/viescolaire/ElementDossier.h"
#include "school/viescolaire/GenreCategorieDossier.h"
#include "school/viescolaire/GenreElementDossier.h"
#include "school/viescolaire/GenreMesureDisciplinaire.h"
#include "school/viescolaire/GenrePunition.h"
#include "school/viescolaire/MotifRetard.h"
#include "school/viescolaire/OrigineCreationMotifRetard.h"
#include "school/viescolaire/RelationIncidentProtagoniste.h"
#include "school/viescolaire/Retard.h"

using namespace Qt::StringLiterals;

namespace {
struct TRequetesElementDossierEssai : TDisciplineEssai {
    TRequetesElementDossier &Q = *Base->RequetesElementDossier;
    uint32_t MotifAbsence = MotifNonEncoreConnu();
    // The lambda is called on the spot, so that the record can be completed and created within a
    // member initialiser; Base already exists, as it belongs to the parent.
    uint32_t MotifRetard = [this] {
        TypeMotifRetard r = Base->XiMotifRetard->ArticlePredefini(
            TypeOrigineCreationMotifRetard::OCMR_Expl_MotifNonEncoreConnu);
        r.Libelle = u"Motif non encore connu"_s;
        return Base->XiMotifRetard->Creer(r);
    }();
    uint32_t Eleve1 = Eleve(u"Durand"_s), Eleve2 = Eleve(u"Petit"_s);
    uint32_t Retenue = NaturePunition(GP_Retenues);

    // The category matters: the first test expects different answers from a behaviour file and an
    // absenteeism file.
    uint32_t Dossier(uint32_t AEleve, TypeGenreCategorieDossier ACategorie = CD_Comportement) {
        TypeDossier r;
        Base->XiDossier->ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        r.GenreCategorieDossier = ACategorie;
        r.DateDossier = Lundi;
        return Base->XiDossier->Creer(r);
    }
    uint32_t Absence(uint32_t AEleve, uint32_t APlace) {
        TypeAbsenceEleve r;
        Base->XiAbsenceEleve->ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        // The absence lasts one place, its start and end being the same.
        r.PlaceDebut = r.PlaceFin = APlace;
        return Base->XiAbsenceEleve->Creer(r);
    }
    uint32_t Retard(uint32_t AEleve, uint32_t APlace) {
        TypeRetard r;
        Base->XiRetard->ValeursParDefautDe(r);
        r.NumeroEleve = AEleve;
        r.Place = APlace;
        return Base->XiRetard->Creer(r);
    }
    uint32_t Element(uint32_t ADossier, TypeGenreElementDossier AGenre, uint32_t AElement) {
        return Base->XiElementDossier->Creer(
            TypeElementDossier{0, ADossier, AGenre, AElement, false});
    }
    uint32_t Protagoniste(uint32_t AIncident, TypeGenreIndividuAuteur AGenre, uint32_t ANumero) {
        TypeRelationIncidentProtagoniste r{};
        r.NumeroIncident = AIncident;
        r.GenreProtagonisteIncident = AGenre;
        r.NumeroProtagonisteIncident = ANumero;
        return Base->XiRelationIncidentProtagoniste->Creer(r);
    }
    // The span doesn't own its numbers, so the array must outlive it and stay unchanged while it
    // is used; the tests therefore keep their arrays in named variables.
    static std::span<const uint32_t> Tableau(const TCardinalDynArray &A) {
        return {A.constData(), size_t(A.size())};
    }
};
} // namespace

// A file opened for one absence alone; a second element spoils it, except in an absenteeism
// file, where only its absences count.
TEST_F(TRequetesElementDossierEssai, DossierPourUneAbsence) {
    const uint32_t p = PremierePlace(Lundi);
    const uint32_t comportement = Dossier(Eleve1);
    const uint32_t absence = Element(comportement, GE_Absence, Absence(Eleve1, p));
    EXPECT_TRUE(Q.DossierUniquementPourElement(absence));
    // Once the lateness is added neither element is alone, and the answer changes for the absence
    // already there.
    const uint32_t retard = Element(comportement, GE_Retard, Retard(Eleve1, p + 2));
    EXPECT_FALSE(Q.DossierUniquementPourElement(absence));
    EXPECT_FALSE(Q.DossierUniquementPourElement(retard));

    const uint32_t absenteisme = Dossier(Eleve1, CD_Absenteisme);
    const uint32_t absence2 = Element(absenteisme, GE_Absence, Absence(Eleve1, p + 20));
    const uint32_t retard2 = Element(absenteisme, GE_Retard, Retard(Eleve1, p + 21));
    // The lateness beside it doesn't count in this category, so the absence is still alone. The
    // lateness itself gets no such treatment.
    EXPECT_TRUE(Q.DossierUniquementPourElement(absence2));
    EXPECT_FALSE(Q.DossierUniquementPourElement(retard2));
    // A second absence does count, and the same element now gives false.
    Element(absenteisme, GE_Absence, Absence(Eleve1, p + 30));
    EXPECT_FALSE(Q.DossierUniquementPourElement(absence2));
    EXPECT_FALSE(Q.DossierUniquementPourElement(999));
}

// A punishment's file must carry exactly the punishment's objects.
TEST_F(TRequetesElementDossierEssai, DossierPourUnePunition) {
    const uint32_t insulte = Objet(u"Insulte"_s), retard = Objet(u"Retards"_s);
    // The punishment has one object, insulte. d1 has the same one, d2 has retard as well, so the
    // extra object is what separates the two files.
    const uint32_t punition = Punition(Eleve1, Retenue);
    Motif(MD_Punition, punition, insulte);
    const uint32_t d1 = Dossier(Eleve1), d2 = Dossier(Eleve1);
    Motif(MD_Dossier, d1, insulte);
    Motif(MD_Dossier, d2, insulte);
    Motif(MD_Dossier, d2, retard);
    const uint32_t e1 = Element(d1, GE_Punition, punition);
    const uint32_t e2 = Element(d2, GE_Punition, punition);
    EXPECT_TRUE(Q.DossierUniquementPourElement(e1));
    EXPECT_FALSE(Q.DossierUniquementPourElement(e2));

    // deux lists its objects in the opposite order to their creation and linking, so the match
    // can't rest on order.
    const TCardinalDynArray seul{insulte}, deux{retard, insulte}, aucun{};
    // d2 also contains insulte but is not returned: the objects must be equal, not merely
    // included.
    EXPECT_EQ(Q.DossiersDElementAvecObjets(punition, GE_Punition, Tableau(seul)),
              TCardinalDynArray{d1});
    EXPECT_EQ(Q.DossiersDElementAvecObjets(punition, GE_Punition, Tableau(deux)),
              TCardinalDynArray{d2});
    // Both files carry objects, so asking for none matches neither.
    EXPECT_TRUE(Q.DossiersDElementAvecObjets(punition, GE_Punition, Tableau(aucun)).isEmpty());

    const uint32_t horsDossier = Punition(Eleve1, Retenue);
    // The punishment without a file comes first, to show that the filter removes it and not just
    // the end of the list.
    const TCardinalDynArray punitions{horsDossier, punition};
    // With false the list comes back whole and in the order given; true keeps the punishments that
    // are in a file.
    EXPECT_EQ(Q.PunitionsDansDossier(Tableau(punitions), false), punitions);
    EXPECT_EQ(Q.PunitionsDansDossier(Tableau(punitions), true), TCardinalDynArray{punition});
}

// The incident's elements in the pupil's files, and the protagonists who have one; another
// kind of protagonist has no file, whatever its number.
TEST_F(TRequetesElementDossierEssai, Incidents) {
    const uint32_t bagarre = Incident(Lundi + 0.4), autre = Incident(Lundi + 0.5);
    // Two files of Eleve1 receive the same incident, and the file of Eleve2 the other one.
    const uint32_t d1 = Dossier(Eleve1), d2 = Dossier(Eleve2), d3 = Dossier(Eleve1);
    const uint32_t e1 = Element(d1, GE_Incident, bagarre);
    Element(d2, GE_Incident, autre);
    const uint32_t e3 = Element(d3, GE_Incident, bagarre);
    EXPECT_EQ(Q.ElementsDossierDIncidentPourEleve(Eleve1, bagarre), (TypeEnsembleCardinal{e1, e3}));
    EXPECT_EQ(Q.DossiersDIncidentPourEleve(Eleve1, bagarre), (TypeEnsembleCardinal{d1, d3}));
    // Eleve2 has a file, but for another incident.
    EXPECT_TRUE(Q.DossiersDIncidentPourEleve(Eleve2, bagarre).IsEmpty());

    // A staff member numbered like the pupil.
    uint32_t personnel = 0;
    // Staff are numbered in their own table, so creating them one by one reaches the pupil's
    // number. The loop stops after ten, and the assertion then ends the test, as p3 proves nothing
    // without equal numbers.
    for (int i = 0; i < 10 && personnel != Eleve1; ++i) personnel = Personnel(u"P%1"_s.arg(i));
    ASSERT_EQ(personnel, Eleve1);
    const uint32_t p1 = Protagoniste(bagarre, GIA_Eleve, Eleve1);
    const uint32_t p2 = Protagoniste(bagarre, GIA_Eleve, Eleve2);
    const uint32_t p3 = Protagoniste(bagarre, GIA_Personnel, personnel);
    // p3 comes first and p1 last, with an unknown number between them, so that both order and
    // filtering show.
    const TCardinalDynArray protagonistes{p3, p2, 999, p1};
    // Without the filter even the unknown 999 is returned.
    EXPECT_EQ(Q.ProtagonistesAvecDossier(Tableau(protagonistes), false), protagonistes);
    // p1 alone remains: p2's pupil has a file for the other incident, p3 shares the pupil's number
    // but is staff, and 999 doesn't exist.
    EXPECT_EQ(Q.ProtagonistesAvecDossier(Tableau(protagonistes), true), TCardinalDynArray{p1});
}
