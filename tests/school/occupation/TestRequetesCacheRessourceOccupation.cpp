#include "school/occupation/RequetesCacheRessourceOccupation.h"

#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/CoursEssai.h"

#include "school/calendrier/PeriodeCalendrier.h"
#include "school/classes/Classe.h"
#include "school/classes/Groupe.h"
#include "school/classes/Niveau.h"
#include "school/classes/PartieDeClasse.h"
#include "school/classes/RelationSalles.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/cours/EtatCours.h"
#include "school/cours/Ponderation.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/occupation/InfosDureesEtPonderation.h"
#include "school/parametres/ParametresRessources.h"
#include "school/personnels/Discipline.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationProfAHE.h"
#include "school/professeurs/RelationProfesseurDiscipline.h"
#include "school/requetes/RequetesAbsenceRessource.h"
#include "school/requetes/RequetesCours.h"
#include "school/requetes/RequetesCoursDeRessource.h"
#include "school/requetes/RequetesNiveau.h"
#include "school/requetes/RequetesProfesseur.h"
#include "school/requetes/RequetesRessource.h"
#include "school/types/GenreRessource.h"
#include "school/types/ParametresSelonPays.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using GR = TypeGenreRessource;
using TInfos = TypeInfosRessourceOccupationCalcule;

namespace {

constexpr double Heure = 1.0 / 24;

// Courses placed over weeks 1 to 10 of the year fixture, one place an hour: asked over
// weeks 1 to 10 a course counts its hours, over weeks 1 to 20 half of them.
struct TCacheRessourceEssai : TAnneeScolaireEssai {
    TRequetesCacheRessourceOccupation *C = Base->RequetesCacheRessourceOccupation;
    const TypeDomaine Dix = Semaines(1, 10), Vingt = Semaines(1, 20);
    uint32_t Prof = Professeur(u"Martin"_s, 18);

    uint32_t Professeur(const QString &ANom, double AHeuresDues) {
        TypeProfesseur p = Base->NouveauProfesseur(ANom, u"Ana"_s);
        p.QuotiteService.Valeur = AHeuresDues * Heure;
        return Base->XiProfesseur->Creer(p);
    }
    uint32_t Ponderation(double ANumerateur, double ADenominateur) {
        return Base->XiPonderation->Creer(TypePonderation{0, ANumerateur, ADenominateur, false});
    }
    // A placed course of ADuree places with its weighting, holding the resources given.
    uint32_t Cours(std::initializer_list<TypeGenreRessourceEtNumero> ARessources,
                   uint32_t ADuree = 1, uint32_t APonderation = 0) {
        const uint32_t c = CreerCours(*Base, Dix, [&](TypeCours &ACours) {
            ACours.Duree = ADuree;
            ACours.DomaineCours = Dix;
            ACours.Etat = Pose;
            if (APonderation) ACours.NumeroPonderation = APonderation;
        });
        for (const TypeGenreRessourceEtNumero &r : ARessources)
            LierAuCours(*Base, c, r.Genre, r.Numero, Dix);
        return c;
    }
    double Occupation(GR AGenre, uint32_t ANumero, TypeDomaine ADomaine) {
        return C->Occupation(AGenre, ANumero, ADomaine).Valeur / Heure;
    }
    double Ponderee(TypeDomaine ADomaine) {
        return C->OccupationPondereeProfesseur(Prof, ADomaine).Valeur / Heure;
    }
    TInfos Valides(GR AGenre, uint32_t ANumero) {
        const TInfosRessourceOccupation *i = C->InfosExistantes({AGenre, ANumero});
        return i ? i->InfosCalculees : TInfos();
    }
};

} // namespace

// A value is computed once for its weeks; other weeks recompute, and so do the first ones
// again. Courses are added below without invalidating, so a cached answer shows.
TEST_F(TCacheRessourceEssai, OccupationParSemaines) {
    Cours({{GR::Professeur, Prof}});
    EXPECT_DOUBLE_EQ(Occupation(GR::Professeur, Prof, Dix), 1);
    Cours({{GR::Professeur, Prof}}, 2);
    EXPECT_DOUBLE_EQ(Occupation(GR::Professeur, Prof, Dix), 1);
    EXPECT_DOUBLE_EQ(Occupation(GR::Professeur, Prof, Vingt), 1.5);
    EXPECT_DOUBLE_EQ(Occupation(GR::Professeur, Prof, Dix), 3);
}

// The weighted value makes the plain one valid for the same weeks; asked for other weeks,
// the plain one leaves the weighted one stale, never answering the old weeks' value.
TEST_F(TCacheRessourceEssai, OccupationPonderee) {
    Cours({{GR::Professeur, Prof}}, 1, Ponderation(3, 2));
    EXPECT_DOUBLE_EQ(Ponderee(Dix), 1.5);
    Cours({{GR::Professeur, Prof}});
    EXPECT_EQ(Valides(GR::Professeur, Prof), (TInfos{eIROC_Occupation, eIROC_OccupationPonderee}));
    EXPECT_DOUBLE_EQ(Occupation(GR::Professeur, Prof, Dix), 1);

    EXPECT_DOUBLE_EQ(Occupation(GR::Professeur, Prof, Vingt), 1);
    EXPECT_EQ(Valides(GR::Professeur, Prof), TInfos{eIROC_Occupation});
    EXPECT_DOUBLE_EQ(Ponderee(Vingt), 1.25);
}

// A course holding a room group and one of its rooms counts once for the group.
TEST_F(TCacheRessourceEssai, CoursCompteUneFois) {
    const uint32_t groupe = Base->XiSalle->Creer(TypeSalle{0, u"S"_s, 2, 0, 0, false, {}, 0});
    const uint32_t s1 = Base->XiSalle->Creer(TypeSalle{0, u"s1"_s, 1, 0, 0, false, {}, 0});
    const uint32_t s2 = Base->XiSalle->Creer(TypeSalle{0, u"s2"_s, 1, 0, 0, false, {}, 0});
    Base->XiRelationSalles->Creer(TypeRelationSalles{0, groupe, s1, 1});
    Base->XiRelationSalles->Creer(TypeRelationSalles{0, groupe, s2, 2});
    Cours({{GR::Salle, groupe}, {GR::Salle, s1}});
    Cours({{GR::Salle, s2}}, 2);
    EXPECT_DOUBLE_EQ(Occupation(GR::Salle, groupe, Dix), 3);
    EXPECT_DOUBLE_EQ(Occupation(GR::Salle, s1, Dix), 1);

    // A course of one room alone makes the room's group stale too.
    const uint32_t seul = Cours({{GR::Salle, s2}});
    C->InvaliderRessourcesDuCours(seul, {});
    EXPECT_EQ(Valides(GR::Salle, groupe), TInfos());
    EXPECT_EQ(Valides(GR::Salle, s2), TInfos());
    EXPECT_EQ(Valides(GR::Salle, s1), TInfos{eIROC_Occupation});
    EXPECT_DOUBLE_EQ(Occupation(GR::Salle, groupe, Dix), 4);
}

// The weighted final-cycle extra is capped at one hour, the course crossing it scaled in
// the same proportion; past the hour a course adds no extra; positive extras above the
// hours owed are scaled down, negative ones count whole.
TEST_F(TCacheRessourceEssai, InfosOccupationProfesseurSurCours) {
    TypeDiscipline d;
    Base->XiDiscipline->ValeursParDefautDe(d);
    d.Nom = u"L0400"_s;
    const uint32_t discipline = Base->XiDiscipline->Creer(d);
    const uint32_t premiere = Base->CreerClasse(u"1A"_s);
    TypeClasse classe = *Base->XiClasse->GetArticleExistant(premiere);
    classe.NumeroNiveau = Base->XiNiveau->NumeroNiveauDOrigine(OCN_Pre_1ERE);
    Base->XiClasse->Modifier(premiere, classe);
    const uint32_t seconde = Base->CreerClasse(u"2A"_s);
    const uint32_t p74 = Ponderation(7, 4), p32 = Ponderation(3, 2), p12 = Ponderation(1, 2);

    const struct {
        const char *nom;
        double heuresDues;
        std::initializer_list<std::pair<uint32_t, uint32_t>> cours; // (class, weighting)
        double brute, ecart, ecartMax;                              // hours
    } cas[] = {
        {"plafond d'une heure", 18, {{premiere, p74}, {premiere, p74}}, 2, 1.5, 1},
        {"au-delà de l'heure", 18, {{premiere, p74}, {premiere, p74}, {premiere, p74}}, 3, 2.25, 1},
        // B = 1 + 1/3 h: the crossing course's hour scaled by 0.25 / 0.75.
        {"proportion", 2.0 / 3, {{premiere, p74}, {premiere, p74}, {premiere, p74}}, 3, 2.25, 0.5},
        {"sans classe terminale", 18, {{seconde, p74}, {seconde, p74}}, 2, 1.5, 1.5},
        // P = 1.5 h over B = 3 h, R = 1 h; N = -0.5 h.
        {"au-delà du dû",
         1,
         {{seconde, p32}, {seconde, p32}, {seconde, p32}, {seconde, p12}},
         4,
         1,
         -0.5 + 1.5 / 3},
    };
    for (const auto &c : cas) {
        const uint32_t prof = Professeur(QString::fromUtf8(c.nom), c.heuresDues);
        Base->XiRelationProfesseurDiscipline->Creer(
            TypeRelationProfesseurDiscipline{0, prof, discipline, {10}});
        TCardinalDynArray cours;
        for (const auto &[k, p] : c.cours)
            cours.append(Cours({{GR::Professeur, prof}, {GR::Classe, k}}, 1, p));
        cours.append(cours.first()); // a repeat counts once
        TypeInfosDureesEtPonderation i;
        C->InfosOccupationProfesseurSurCours(i, prof, 0, cours, Dix);
        EXPECT_NEAR(i.DureeBrute.Valeur / Heure, c.brute, 1e-9) << c.nom;
        EXPECT_NEAR(i.EcartPonderation.Valeur / Heure, c.ecart, 1e-9) << c.nom;
        EXPECT_NEAR(i.EcartMaxPonderation.Valeur / Heure, c.ecartMax, 1e-9) << c.nom;
        // With the capping set, the weighted occupation is the hours plus the kept extra.
        Base->ParametresRessources->SetEcretagePonderation(true);
        EXPECT_NEAR(C->OccupationPondereeProfesseur(prof, Dix).Valeur / Heure, c.brute + c.ecartMax,
                    1e-9)
            << c.nom;
        Base->ParametresRessources->SetEcretagePonderation(false);
    }
    const TypeInfosDureesEtPonderation somme = TypeInfosDureesEtPonderation{{1}, {2}, {3}} +
                                               TypeInfosDureesEtPonderation{{10}, {20}, {30}};
    EXPECT_EQ(somme.DureeBrute.Valeur, 11);
    EXPECT_EQ(somme.EcartPonderation.Valeur, 22);
    EXPECT_EQ(somme.EcartMaxPonderation.Valeur, 33);
}

// Placed places per week: placed normal courses only, on their own weeks.
TEST_F(TCacheRessourceEssai, DureePlaceeSemaine) {
    const uint32_t k = Base->CreerClasse(u"K"_s);
    Cours({{GR::Classe, k}}, 2);
    CreerCours(*Base, Dix, [&](TypeCours &ACours) { ACours.Etat = APoser; });
    LierAuCours(*Base, Base->XiCours->TousLesNumeros().last(), GR::Classe, k);
    EXPECT_EQ(C->DureePlaceeSemaine(GR::Classe, k, 1), 2u);
    EXPECT_EQ(C->DureePlaceeSemaine(GR::Classe, k, 11), 0u);
    EXPECT_EQ(C->DureePlaceeSemaine(GR::Classe, 9999, 1), 0u);
    EXPECT_EQ(C->InfosExistantes({GR::Classe, 9999}), nullptr);
}

// The balance adds the weighted hours, the service given elsewhere and the AHE hours, less
// the service owed; its sign counts only beyond the tolerance.
TEST_F(TCacheRessourceEssai, BilanService) {
    const double epsilon = TypeDuree::Tolerance;
    const struct {
        const char *nom;
        double du; // days
        const char16_t *sigle;
    } cas[] = {
        {"service incomplet", 2 * Heure, u"SI"},
        {"heures supplémentaires", 0, u"HS"},
        {"équilibre", Heure, u""},
        {"dans la tolérance", Heure + epsilon / 2, u""},
        {"au-delà de la tolérance", Heure + 2 * epsilon, u"SI"},
    };
    for (const auto &c : cas) {
        TypeProfesseur p = Base->NouveauProfesseur(QString::fromUtf8(c.nom), u"Ana"_s);
        p.QuotiteService.Valeur = c.du;
        const uint32_t prof = Base->XiProfesseur->Creer(p);
        Cours({{GR::Professeur, prof}});
        EXPECT_EQ(C->SigleBilanServiceProfesseur(prof, Dix), QString::fromUtf16(c.sigle)) << c.nom;
    }
    EXPECT_EQ(C->BilanServiceProfesseur(9999, Dix).Valeur, 0);
    EXPECT_EQ(C->SigleBilanServiceProfesseur(9999, Dix), QString());
    EXPECT_EQ(C->NbDemiJourneesAbsenceProfesseur(9999), 0u);
    EXPECT_EQ(C->NbDemiJourneesAbsenceProfesseur(Prof), 0u);
    EXPECT_TRUE(Valides(GR::Professeur, Prof).Contient(eIROC_NbDemiJourneesAbsence));
}

// Which genres each set of kinds concerns, and the invalidations that follow from it.
TEST_F(TCacheRessourceEssai, Invalidations) {
    const struct {
        TInfos infos;
        TypeGenresRessource genres;
    } genres[] = {
        {{}, {GR::Professeur, GR::Groupe, GR::Classe, GR::PartieDivision, GR::Salle}},
        {TInfos::Plein(), {GR::Professeur, GR::Groupe, GR::Classe, GR::PartieDivision, GR::Salle}},
        {{eIROC_Occupation, eIROC_DureePlacee},
         {GR::Professeur, GR::Groupe, GR::Classe, GR::PartieDivision, GR::Salle}},
        {{eIROC_OccupationPonderee, eIROC_NbDemiJourneesAbsence}, {GR::Professeur}},
        {{eIROC_DureePlacee, eIROC_OccupationPonderee},
         {GR::Professeur, GR::Classe, GR::PartieDivision}},
        {{eIROC_DureePlacee}, {GR::Classe, GR::PartieDivision}},
    };
    for (const auto &g : genres)
        EXPECT_EQ(TRequetesCacheRessourceOccupation::GenresConcernes(g.infos), g.genres);

    const uint32_t k = Base->CreerClasse(u"K"_s);
    const uint32_t cours = Cours({{GR::Professeur, Prof}, {GR::Classe, k}});
    const auto remplir = [&] {
        Occupation(GR::Professeur, Prof, Dix);
        C->DureePlaceeSemaine(GR::Professeur, Prof, 1);
        Occupation(GR::Classe, k, Dix);
        C->DureePlaceeSemaine(GR::Classe, k, 1);
    };
    const TInfos deux{eIROC_Occupation, eIROC_DureePlacee};
    remplir();
    ASSERT_EQ(Valides(GR::Professeur, Prof), deux);
    // Placed places alone concern classes and parts, not teachers.
    C->InvaliderRessourcesDuCours(cours, {eIROC_DureePlacee});
    EXPECT_EQ(Valides(GR::Professeur, Prof), deux);
    EXPECT_EQ(Valides(GR::Classe, k), TInfos{eIROC_Occupation});
    remplir();
    C->InvaliderRessourcesDuCours(cours, {GR::Professeur}, {});
    EXPECT_EQ(Valides(GR::Professeur, Prof), TInfos());
    EXPECT_EQ(Valides(GR::Classe, k), deux);
    remplir();
    C->InvaliderInfos({eIROC_OccupationPonderee});
    EXPECT_EQ(Valides(GR::Classe, k), deux);
    C->InvaliderGenre(GR::Classe, {eIROC_Occupation});
    EXPECT_EQ(Valides(GR::Classe, k), TInfos{eIROC_DureePlacee});
    C->InvaliderListeRessources({{GR::Professeur, Prof}, {GR::Classe, k}}, {});
    EXPECT_EQ(Valides(GR::Professeur, Prof), TInfos());
    EXPECT_EQ(Valides(GR::Classe, k), TInfos());

    // Placed places invalidated alone leave the occupations valid.
    remplir();
    C->InvaliderTout({eIROC_DureePlacee});
    EXPECT_EQ(Valides(GR::Professeur, Prof), TInfos{eIROC_Occupation});

    // A deleted class keeps its entry until a full invalidation, and answers 0 meanwhile.
    Base->XiRelationCoursRessource->Supprimer(
        Base->XiRelationCoursRessource->RelationsDuCoursDeGenre(cours, GR::Classe));
    Base->XiClasse->Supprimer({k});
    EXPECT_EQ(Occupation(GR::Classe, k, Vingt), 0);
    C->InvaliderTout({eIROC_Occupation});
    EXPECT_NE(C->InfosExistantes({GR::Classe, k}), nullptr);
    C->InvaliderTout({});
    EXPECT_EQ(C->InfosExistantes({GR::Classe, k}), nullptr);
    EXPECT_NE(C->InfosExistantes({GR::Professeur, Prof}), nullptr);
}

// A value computed inside a level that rolls back, directly or through a committed inner
// level, is computed again from the restored data.
TEST_F(TCacheRessourceEssai, Transactions) {
    Cours({{GR::Professeur, Prof}});
    EXPECT_DOUBLE_EQ(Occupation(GR::Professeur, Prof, Dix), 1);
    FaireEtAnnuler(*Base, [&] {
        ASSERT_NE(C->InfosRollback(), nullptr);
        EXPECT_EQ(C->InfosRollback()->FNom, u"INFOSTRANSRESSOCC"_s);
        Cours({{GR::Professeur, Prof}});
        C->InvaliderGenreEtNumero(GR::Professeur, Prof, {});
        EXPECT_DOUBLE_EQ(Occupation(GR::Professeur, Prof, Dix), 2);
    });
    EXPECT_EQ(C->InfosRollback(), nullptr);
    EXPECT_DOUBLE_EQ(Occupation(GR::Professeur, Prof, Dix), 1);

    FaireEtAnnuler(*Base, [&] {
        Base->FaireEnTransaction([&] {
            Cours({{GR::Professeur, Prof}}, 2);
            C->InvaliderNumeros(GR::Professeur, {Prof}, {});
            EXPECT_DOUBLE_EQ(Occupation(GR::Professeur, Prof, Dix), 3);
        });
        EXPECT_DOUBLE_EQ(Occupation(GR::Professeur, Prof, Dix), 3);
    });
    EXPECT_DOUBLE_EQ(Occupation(GR::Professeur, Prof, Dix), 1);

    // Committed at the outer level, the value stays.
    Base->FaireEnTransaction([&] {
        Cours({{GR::Professeur, Prof}});
        C->InvaliderGenre(GR::Professeur, {});
        EXPECT_DOUBLE_EQ(Occupation(GR::Professeur, Prof, Dix), 2);
    });
    EXPECT_DOUBLE_EQ(Occupation(GR::Professeur, Prof, Dix), 2);
}

// An information and its cache may go in either order.
TEST_F(TCacheRessourceEssai, InfosEtCacheSeQuittent) {
    const auto cache = [&] {
        return Creer<TRequetesCacheRessourceOccupation>(
            *Base->XiProfesseur, *Base->XiGroupe, *Base->XiClasse, *Base->XiPartieDeClasse,
            *Base->XiSalle, *Base->XiCours, *Base->XiRelationCoursRessource,
            *Base->XiRelationProfAHE, *Base->XiPonderation, *Base->XiPeriodeCalendrier,
            *Base->RequetesRessource, *Base->RequetesAbsenceRessource, *Base->RequetesCours,
            *Base->RequetesCoursDeRessource, *Base->RequetesProfesseur, *Base->RequetesNiveau,
            *Base->ParametresRessources);
    };
    TPtr<TRequetesCacheRessourceOccupation> c = cache();
    {
        TInfosRollbackCacheRessourceOccupation exterieure(*c);
        {
            TInfosRollbackCacheRessourceOccupation interieure(*c);
            EXPECT_EQ(interieure.Precedente(), &exterieure);
            EXPECT_EQ(c->InfosRollback(), &interieure);
        }
        EXPECT_EQ(c->InfosRollback(), &exterieure);
    }
    EXPECT_EQ(c->InfosRollback(), nullptr);

    auto info = std::make_unique<TInfosRollbackCacheRessourceOccupation>(*c);
    c->Occupation(GR::Professeur, Prof, Dix);
    ASSERT_NE(info->Recalculs(), nullptr);
    c = nullptr;
    EXPECT_EQ(info->Cache(), nullptr);
    info->Rollback(cRollbackHorsSimu);
    info.reset();
}
