#include "school/requetes/RequetesSubstituts.h"

#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/CoursEssai.h"

#include "core/systeme/Path.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/cours/ModificationCours.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/enseignements/RelationCoursSubstitut.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

namespace {
// Week 1 starts on Monday 30 August 2021; week w's Monday is 7 (w - 1) days later. Place p
// of the week is on day p / 10 (0 the Monday).
struct TRequetesSubstitutsEssai : TAnneeScolaireEssai {
    // The year starts on Wednesday 1 September: week 1's Monday and Tuesday are outside it,
    // and so count as holidays.
    static constexpr uint32_t Jeudi = 32;
    TRequetesSubstituts &Q = *Base->RequetesSubstituts;

    uint32_t Cours(TypeStatutCours AStatut, TypeDomaine ASemaines, uint32_t APlace = Jeudi,
                   uint32_t ADuree = 1) {
        return CreerCours(*Base, ASemaines, [&](TypeCours &r) {
            r.StatutCours = AStatut;
            r.Place = APlace;
            r.Duree = ADuree;
            r.DomaineCours = ASemaines;
            r.Etat = Pose;
        });
    }
    uint32_t Normal(TypeDomaine ASemaines = Semaines(1, 30)) {
        return Cours(EnseignementNormal, ASemaines);
    }
    uint32_t Annuler(uint32_t ACours, TypeCauseAnnulationCours ACause, TypeDomaine ADomaine,
                     uint32_t ANumeroCause = 0, double ADate = 0) {
        TypeAnnulationCours r;
        Base->XiAnnulationCours->ValeursParDefautDe(r);
        r.NumeroCours = ACours;
        r.GenreCauseAnnulation = ACause;
        r.NumeroCauseAnnulation = ANumeroCause;
        r.DomaineAnnulation = ADomaine;
        r.DateAuteur = ADate;
        return Base->XiAnnulationCours->Creer(r);
    }
    uint32_t Substituer(uint32_t ANormal, uint32_t ASubstitut, TypeDomaine ADomaine,
                        double ADate = 0) {
        TypeRelationCoursSubstitut r;
        Base->XiRelationCoursSubstitut->ValeursParDefautDe(r);
        r.NumeroCoursNormal = ANormal;
        r.NumeroCoursSubstitut = ASubstitut;
        r.Domaine = ADomaine;
        r.DateAuteur = ADate;
        return Base->XiRelationCoursSubstitut->Creer(r);
    }
    uint32_t Absence() {
        const uint32_t motif = Base->XiMotifAbsenceRessource->Creer(
            TypeMotifAbsenceRessource{0, OCMAR_Pre_Maladie, 0, {}, u"Maladie"_s, depAucun, 0});
        TypeAbsenceRessource r{};
        r.GenreRessource = TypeGenreRessource::Professeur;
        r.NumeroRessource =
            Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
        r.NumeroMotif = motif;
        r.PlaceDebut = 10;
        r.PlaceFin = 15;
        return Base->XiAbsenceRessource->Creer(r);
    }
};

TypeCausesAnnulationCours Causes(std::initializer_list<TypeCauseAnnulationCours> ACauses) {
    return TypeCausesAnnulationCours(ACauses);
}
} // namespace

TEST_F(TRequetesSubstitutsEssai, AnnulationsSelonLesCauses) {
    const uint32_t c = Normal();
    Annuler(c, cacManuelle, Semaines(3, 4));
    const uint32_t absence = Absence();
    Annuler(c, cacAbsence, Semaines(6, 6), absence);

    struct Cas {
        TypeDomaine Domaine;
        TypeCausesAnnulationCours Causes;
        TypeDomaine Attendu;
    };
    const std::vector<Cas> cas = {
        {Semaines(1, 10), Causes({cacManuelle}), Semaines(3, 4)},
        {Semaines(1, 10), Causes({cacAbsence}), Semaines(6, 6)},
        {Semaines(1, 10), Causes({cacTemporaire}), {}},
        {Semaines(1, 10), ToutesCausesAnnulation, Semaines(3, 4) + Semaines(6, 6)},
        {Semaines(7, 10), ToutesCausesAnnulation, {}},
        {Semaines(1, 10), {}, {}},
    };
    for (const Cas &k : cas) {
        EXPECT_EQ(Q.DomaineCoursNonAssure(c, k.Domaine, k.Causes), k.Attendu);
        EXPECT_EQ(Q.EstCoursNonAssure(c, k.Domaine, k.Causes), !k.Attendu.EstVide());
    }

    // The absences to ignore leave out their rows only.
    const std::vector<uint32_t> ignorees = {absence};
    EXPECT_EQ(Q.DomaineCoursNonAssure(c, Semaines(1, 10), ToutesCausesAnnulation, ignorees),
              Semaines(3, 4));
    EXPECT_FALSE(Q.EstCoursNonAssure(c, Semaines(5, 10), ToutesCausesAnnulation, ignorees));
    EXPECT_TRUE(Q.EstCoursNonAssure(c, Semaines(5, 10), ToutesCausesAnnulation));

    EXPECT_TRUE(Q.EstCoursNonAssureSurToutLeDomaine(c, Semaines(3, 4), ToutesCausesAnnulation));
    EXPECT_FALSE(Q.EstCoursNonAssureSurToutLeDomaine(c, Semaines(3, 5), ToutesCausesAnnulation));
    // The empty result equals the empty domain, but nothing is not held in it.
    EXPECT_TRUE(Q.EstCoursNonAssureSurToutLeDomaine(c, {}, ToutesCausesAnnulation));
    EXPECT_FALSE(Q.EstCoursNonAssure(c, {}, ToutesCausesAnnulation));
    EXPECT_TRUE(Q.EstAnnuleParAbsenceToutesSemaines(c, Semaines(6, 6)));
    EXPECT_FALSE(Q.EstAnnuleParAbsenceToutesSemaines(c, Semaines(5, 6)));
    EXPECT_TRUE(Q.EstAnnuleParAbsenceToutesSemaines(c, {}));
}

TEST_F(TRequetesSubstitutsEssai, SubstitutsDuCoteDuCoursNormal) {
    const uint32_t c = Normal();
    const uint32_t historique = Cours(EnseignementHistorique, Semaines(5, 5));
    const uint32_t remplacement = Cours(EnseignementRemplacement, Semaines(7, 7));
    Substituer(c, historique, Semaines(5, 5));
    Substituer(c, remplacement, Semaines(7, 7) + Semaines(40, 40));

    struct Cas {
        TypeCausesAnnulationCours Causes;
        TypeDomaine Attendu;
    };
    for (const Cas &k : std::vector<Cas>{{Causes({cacSubstitut}), Semaines(7, 7)},
                                         {Causes({cacHistorique}), Semaines(5, 5)},
                                         {Causes({cacSubstitut, cacHistorique}),
                                          Semaines(5, 5) + Semaines(7, 7)},
                                         {Causes({cacManuelle}), {}}})
        EXPECT_EQ(Q.DomaineCoursNonAssure(c, Semaines(1, 10), k.Causes), k.Attendu);
    // A substitute is never not held because it replaces something.
    EXPECT_FALSE(Q.EstCoursNonAssure(remplacement, DomainePlein, ToutesCausesAnnulation));

    EXPECT_EQ(Q.DomaineHistorise(c, Semaines(1, 10)), Semaines(5, 5));
    EXPECT_TRUE(Q.DomaineHistorise(c, Semaines(6, 10)).EstVide());
    Annuler(c, cacHistorique, Semaines(8, 9));
    EXPECT_EQ(Q.DomaineHistoriseTotal(c), Semaines(5, 5) + Semaines(8, 9));
    EXPECT_EQ(Q.DomaineCoursHorsHistorique(c), Semaines(1, 30) - Semaines(5, 5) - Semaines(8, 9));
    EXPECT_EQ(Q.DomaineCoursHorsHistorique(remplacement), Semaines(7, 7));

    // Historised weeks can still be cancelled; weeks outside the course cannot.
    EXPECT_TRUE(Q.EstCoursAnnulable(c, Semaines(1, 30)));
    EXPECT_FALSE(Q.EstCoursAnnulable(c, Semaines(1, 31)));
    EXPECT_FALSE(Q.EstCoursAnnulable(remplacement, Semaines(7, 7)));
    EXPECT_FALSE(Q.EstCoursAnnulable(9999, Semaines(7, 7)));
    const uint32_t pere = CreerCours(*Base, Semaines(1, 30), [](TypeCours &r) {
        r.Parente = CoursPere;
        r.DomaineCours = Semaines(1, 30);
    });
    EXPECT_FALSE(Q.EstCoursAnnulable(pere, Semaines(1, 2)));
}

// Tuesday 2 November 2021 (week 10) is a holiday; week 1's Tuesday is before the year.
TEST_F(TRequetesSubstitutsEssai, JoursFeriesSelonLaPlace) {
    Ferie(J(2021, 11, 2), J(2021, 11, 2));
    const TypeCausesAnnulationCours ferie = Causes({cacJourFerie});
    const uint32_t mardi = Cours(EnseignementNormal, Semaines(1, 30), 12);
    const uint32_t jeudi = Cours(EnseignementNormal, Semaines(1, 30), Jeudi);
    const uint32_t remplacement = Cours(EnseignementRemplacement, Semaines(1, 30), 12);
    EXPECT_EQ(Q.DomaineCoursNonAssure(mardi, Semaines(1, 20), ferie), Semaines(1, 1) + Semaines(10, 10));
    EXPECT_EQ(Q.DomaineCoursNonAssure(mardi, Semaines(2, 20), ToutesCausesAnnulation), Semaines(10, 10));
    EXPECT_TRUE(Q.DomaineCoursNonAssure(jeudi, Semaines(1, 20), ferie).EstVide());
    EXPECT_TRUE(Q.DomaineCoursNonAssure(remplacement, Semaines(1, 20), ferie).EstVide());
    EXPECT_TRUE(Q.DomaineCoursNonAssure(9999, Semaines(1, 20), ferie).EstVide());

    // A child is on its father's day: the father on Tuesday place 0, the child two places on
    // (its own place, 2, would be a Monday).
    const uint32_t pere = CreerCours(*Base, Semaines(1, 30), [](TypeCours &r) {
        r.Parente = CoursPere;
        r.Place = 10;
        r.DomaineCours = Semaines(1, 30);
        r.Etat = Pose;
    });
    const uint32_t fils = CreerCours(*Base, Semaines(1, 30), [&](TypeCours &r) {
        r.Parente = CoursFils;
        r.NumeroCoursPere = pere;
        r.Place = 2;
        r.DomaineCours = Semaines(1, 30);
        r.Etat = Pose;
    });
    EXPECT_EQ(Q.DomaineCoursNonAssure(fils, Semaines(1, 20), ferie), Semaines(1, 1) + Semaines(10, 10));
}

TEST_F(TRequetesSubstitutsEssai, CoursNominaux) {
    TypeListeCardinalDomaine l;
    const auto paires = [&] {
        std::vector<std::pair<uint32_t, TypeDomaine>> r;
        for (int32_t i = 0; i < l.Count(); ++i) r.emplace_back(l.GetVal(i).Numero, l.GetVal(i).Domaine);
        return r;
    };
    using Paires = std::vector<std::pair<uint32_t, TypeDomaine>>;

    const uint32_t pere = CreerCours(*Base, Semaines(1, 30), [](TypeCours &r) {
        r.Parente = CoursPere;
        r.DomaineCours = Semaines(1, 30);
    });
    Q.ChercherCoursNominaux(l, pere, Semaines(1, 5));
    EXPECT_EQ(paires(), (Paires{{pere, TypeDomaine()}}));

    // A normal course stands for itself over its weeks less the historised ones; when
    // nothing is left, for its history substitutes.
    const uint32_t c = Normal(Semaines(1, 10));
    const uint32_t h = Cours(EnseignementHistorique, Semaines(3, 4));
    Substituer(c, h, Semaines(3, 4));
    Q.ChercherCoursNominaux(l, c, Semaines(2, 3));
    EXPECT_EQ(paires(), (Paires{{c, Semaines(2, 2)}}));
    Q.ChercherCoursNominaux(l, c, Semaines(3, 4));
    EXPECT_EQ(paires(), (Paires{{h, Semaines(3, 4)}}));
    // A history course outside its weeks goes back to its normal course.
    Q.ChercherCoursNominaux(l, h, Semaines(2, 2));
    EXPECT_EQ(paires(), (Paires{{c, Semaines(2, 2)}}));

    // A replacement: each normal course with the row's weeks met, or its whole weeks.
    const uint32_t seul = Cours(EnseignementRemplacement, Semaines(6, 8));
    Q.ChercherCoursNominaux(l, seul, Semaines(7, 20));
    EXPECT_EQ(paires(), (Paires{{seul, Semaines(7, 8)}}));
    const uint32_t r = Cours(EnseignementRemplacement, Semaines(6, 6));
    Substituer(c, r, Semaines(6, 6));
    Q.ChercherCoursNominaux(l, r, Semaines(1, 10));
    EXPECT_EQ(paires(), (Paires{{c, Semaines(6, 6)}}));
    Q.ChercherCoursNominaux(l, r, Semaines(9, 10));
    EXPECT_EQ(paires(), (Paires{{c, Semaines(6, 6)}}));

    const uint32_t conseil = Cours(ConseilDeClasse, Semaines(1, 1));
    EXPECT_THROW(Q.ChercherCoursNominaux(l, conseil, DomainePlein), EArgumentException);
    EXPECT_EQ(l.Count(), 0);
    EXPECT_THROW(Q.ChercherCoursNominaux(l, 9999, DomainePlein), EExceptionArticleInexistant);
}

// Two history courses standing for each other, as a damaged file may hold: the search ends.
TEST_F(TRequetesSubstitutsEssai, CycleDeCoursHistoriques) {
    const uint32_t a = Cours(EnseignementHistorique, Semaines(1, 2));
    const uint32_t b = Cours(EnseignementHistorique, Semaines(3, 4));
    Substituer(a, b, Semaines(3, 4));
    Substituer(b, a, Semaines(1, 2));
    TypeListeCardinalDomaine l;
    Q.ChercherCoursNominaux(l, a, Semaines(10, 12));
    EXPECT_EQ(l.Count(), 0);
}

TEST_F(TRequetesSubstitutsEssai, AuteurEtDateDuChangement) {
    const uint32_t c = Normal();
    const uint32_t r = Cours(EnseignementRemplacement, Semaines(5, 5));
    Annuler(c, cacManuelle, Semaines(5, 6), 0, 100);
    const uint32_t relation = Substituer(c, r, Semaines(5, 5), 90);

    TDateTime date = -1;
    TypeIndividuAuteur auteur;
    TypeCauseAnnulationCours cause = cacHistorique;
    for (const uint32_t semaine : {0u, 63u, 4u}) {
        EXPECT_FALSE(Q.AuteurNonAssureSemaine(c, semaine, date, auteur, cause)) << semaine;
        EXPECT_EQ(date, 0);
        EXPECT_EQ(cause, cacAbsence);
    }
    ASSERT_TRUE(Q.AuteurNonAssureSemaine(c, 5, date, auteur, cause));
    EXPECT_EQ(date, 90);
    EXPECT_EQ(cause, cacSubstitut);
    EXPECT_EQ(auteur.Genre, GIA_Utilisateur);
    ASSERT_TRUE(Q.AuteurNonAssureSemaine(c, 6, date, auteur, cause));
    EXPECT_EQ(date, 100);
    EXPECT_EQ(cause, cacManuelle);

    // On equal dates the cancellation, met first, stays.
    TypeRelationCoursSubstitut rel = *Base->XiRelationCoursSubstitut->Get(relation);
    rel.DateAuteur = 100;
    Base->XiRelationCoursSubstitut->Modifier(relation, rel);
    ASSERT_TRUE(Q.AuteurNonAssureSemaine(c, 5, date, auteur, cause));
    EXPECT_EQ(cause, cacManuelle);

    EXPECT_EQ(Q.DateDerniereModification(c, Semaines(1, 10)), 100);
    EXPECT_EQ(Q.DateDerniereModification(c, Semaines(1, 4)), 0);
}

// Monday 6 September 2021 is week 2's Monday.
TEST_F(TRequetesSubstitutsEssai, SemainesEntreDates) {
    const uint32_t c = Cours(EnseignementNormal, Semaines(1, 10), 2);
    EXPECT_EQ(Q.SemainesDuCoursEntreDates(c, J(2021, 9, 6), J(2021, 9, 20)), Semaines(2, 4));
    EXPECT_EQ(Q.SemainesDuCoursEntreDates(c, J(2021, 9, 7), J(2021, 9, 19)), Semaines(3, 3));
    EXPECT_TRUE(Q.SemainesDuCoursEntreDates(c, J(2021, 9, 20), J(2021, 9, 6)).EstVide());
    EXPECT_TRUE(Q.SemainesDuCoursEntreDates(9999, J(2021, 9, 6), J(2021, 9, 20)).EstVide());

    const uint32_t a = Annuler(c, cacManuelle, Semaines(3, 6));
    EXPECT_EQ(Q.SemainesAnnulationEntreDates(a, J(2021, 9, 6), J(2021, 9, 20)), Semaines(3, 4));
    EXPECT_TRUE(Q.SemainesAnnulationEntreDates(9999, J(2021, 9, 6), J(2021, 9, 20)).EstVide());
    EXPECT_EQ(Q.DomaineCoursNonAssureEntreDates(c, J(2021, 9, 6), J(2021, 9, 20),
                                                ToutesCausesAnnulation),
              Semaines(3, 4));

    // A replacement on weeks 3-4 of the normal course and another of one week.
    const uint32_t r = Cours(EnseignementRemplacement, Semaines(3, 4));
    const uint32_t r1 = Cours(EnseignementRemplacement, Semaines(8, 9));
    Substituer(c, r, Semaines(3, 4));
    Substituer(c, r1, Semaines(8, 8));
    TAssociationCardinalDomaine remplacements, annulations, substituts;
    Q.CollecterNonAssuresEntreDates(&remplacements, &annulations, &substituts,
                                    Causes({cacManuelle}), J(2021, 9, 1), J(2021, 10, 31));
    EXPECT_EQ(remplacements.Associations(),
              (TypeCardinalDomaineDynArray{{r, Semaines(3, 4)}, {r1, Semaines(8, 9)}}));
    EXPECT_EQ(annulations.Associations(), (TypeCardinalDomaineDynArray{{a, Semaines(3, 6)}}));
    // A row of one week brings the substitute's whole weeks.
    EXPECT_EQ(substituts.Associations(),
              (TypeCardinalDomaineDynArray{{r, Semaines(3, 4)}, {r1, Semaines(8, 9)}}));
    // Absent associations are skipped.
    Q.CollecterNonAssuresEntreDates(nullptr, nullptr, nullptr, ToutesCausesAnnulation,
                                    J(2021, 9, 1), J(2021, 10, 31));
}

TEST_F(TRequetesSubstitutsEssai, CoursHorsHistoriqueEtRessources) {
    // Placed on weeks 1-2 with weeks 1-3 historised: more history than weeks, so the whole
    // weeks are kept once the domain holds week 3.
    const uint32_t c = Normal(Semaines(1, 2));
    Annuler(c, cacHistorique, Semaines(1, 3));
    const uint32_t d = Normal(Semaines(1, 4));
    Annuler(d, cacHistorique, Semaines(1, 2));
    const TypeEnsembleStatut normaux{EnseignementNormal};
    EXPECT_EQ(Q.CoursSurDomaineHorsHistorique(normaux, {}, Semaines(1, 3)), (TCardinalDynArray{c, d}));
    EXPECT_TRUE(Q.CoursSurDomaineHorsHistorique(normaux, {}, Semaines(1, 2)).isEmpty());
    EXPECT_EQ(Q.CoursSurDomaineHorsHistorique(normaux, {}, Semaines(3, 4)), (TCardinalDynArray{d}));
    EXPECT_TRUE(Q.CoursSurDomaineHorsHistorique(normaux, {CoursSimple}, Semaines(1, 3)).isEmpty());
    EXPECT_TRUE(Q.CoursSurDomaineHorsHistorique({EnseignementRemplacement}, {}, Semaines(1, 4)).isEmpty());

    const uint32_t prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Noir"_s, u"Ana"_s));
    const TypeGenreRessourceEtNumero ressource{TypeGenreRessource::Professeur, prof};
    LierAuCours(*Base, d, TypeGenreRessource::Professeur, prof);
    // Only history weeks: nothing changed for the resource.
    EXPECT_FALSE(Q.RessourceAvecCoursNonAssures(ressource, Semaines(1, 2)));
    Annuler(d, cacManuelle, Semaines(3, 3));
    EXPECT_TRUE(Q.RessourceAvecCoursNonAssures(ressource, Semaines(1, 4)));
    EXPECT_FALSE(Q.RessourceAvecCoursNonAssures(ressource, Semaines(4, 4)));
    const uint32_t r = Cours(EnseignementRemplacement, Semaines(4, 4));
    LierAuCours(*Base, r, TypeGenreRessource::Professeur, prof);
    EXPECT_TRUE(Q.RessourceAvecCoursNonAssures(ressource, Semaines(4, 4)));
}
