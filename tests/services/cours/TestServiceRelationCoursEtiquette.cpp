/*
 * Checks how labels are attached to the weeks of a course, with a real service on a test base. The
 * fixture supplies one normal course and two labels; tests cancel weeks or add substitute courses
 * directly in the tables, call the service, then compare the week-to-label map of the course. The
 * rule running through the first tests is that a label belongs on a week where the course is not
 * held normally: a cancelled week, or any week of a substitute course. Refused calls are checked
 * with snapshots or with the list of failed pairs.
 */
#include "services/cours/ServiceRelationCoursEtiquette.h"
#include "services/support/InstantaneBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/BaseEcoleEssai.h"
#include "school/cours/Cours.h"
#include "school/cours/EtiquetteCours.h"
#include "school/cours/RelationCoursEtiquette.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/parametres/ParametresAnnee.h"

#include "data/tables/coeur/CustomXi.h"

#include "core/dates/Calendrier.h"
#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// A set of weeks is a 64-bit mask: Semaine(4) sets bit 4, value 16. The week must stay below 64,
// and sets are joined with +.
TypeDomaine Semaine(uint32_t ASemaine) {
    TypeDomaine d;
    d.Valeur = uint64_t(1) << ASemaine;
    return d;
}

struct TEssaiEtiquettes : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<TServiceRelationCoursEtiquette> Service;
    uint32_t Cours = 0, Etiquette = 0, Autre = 0;

    TEssaiEtiquettes() {
        Base->ParametresAnnee->SetPremiereDate(TMethodesCalendrier::EncoderDate(2021, 9, 1));
        Base->ParametresAnnee->SetDerniereDate(TMethodesCalendrier::EncoderDate(2022, 7, 1));
        Base->SetListeProxies(&Liste);
        Service = ::Creer<TServiceRelationCoursEtiquette>(&Liste, Base.get());
        Cours = NouveauCours(EnseignementNormal);
        Etiquette = NouvelleEtiquette(QStringLiteral("Sortie"));
        Autre = NouvelleEtiquette(QStringLiteral("Examen"));
    }
    ~TEssaiEtiquettes() override {
        // The service goes before the list is emptied, and the base drops the list's address
        // before Liste, declared after Base, is destroyed.
        Service.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // Courses are placed and cover all weeks, so two courses made here differ by their status
    // alone; what the service then decides depends on that status and on the cancellations.
    uint32_t NouveauCours(TypeStatutCours AStatut) {
        TypeCours r = Base->XiCours->Defaut();
        r.StatutCours = AStatut;
        r.Duree = 1;
        r.DomainePotentiel = DomainePlein;
        r.DomaineCours = DomainePlein;
        r.Etat = Pose;
        r.Place = 0;
        return Base->XiCours->Creer(r);
    }
    uint32_t NouvelleEtiquette(const QString &ARaison) {
        TypeEtiquetteCours e = Base->XiEtiquetteCours->Defaut();
        e.OrigineCreation = OCEC_Utilisateur;
        e.Raison = ARaison;
        e.Code = ARaison.left(3);
        return Base->XiEtiquetteCours->Creer(e);
    }
    void Annuler(uint32_t ACours, TypeCauseAnnulationCours ACause, TypeDomaine ADomaine) {
        TypeAnnulationCours a = Base->XiAnnulationCours->Defaut();
        a.NumeroCours = ACours;
        a.GenreCauseAnnulation = ACause;
        a.DomaineAnnulation = ADomaine;
        Base->XiAnnulationCours->Creer(a);
    }
    // Week to label of the course's relations.
    std::map<uint32_t, uint32_t> Etiquettes(uint32_t ACours) const {
        // Keyed by week: two relations on the same week would show as one entry, so size() counts
        // labelled weeks rather than rows.
        std::map<uint32_t, uint32_t> r;
        for (uint32_t n : Base->XiRelationCoursEtiquette->DeCours(ACours)) {
            const TypeRelationCoursEtiquette e = Base->XiRelationCoursEtiquette->GetExistant(n);
            r[e.Cycle] = e.NumeroEtiquetteCours;
        }
        return r;
    }
};

TEST_F(TEssaiEtiquettes, CreerSeulementOuLeCoursNestPasAssure) {
    Annuler(Cours, cacManuelle, Semaine(4));
    const uint32_t substitut = NouveauCours(EnseignementRemplacement);
    struct TCas {
        uint32_t Cours;
        uint32_t Semaine;
        bool Cree;
    };
    // Week 3 of the normal course is held, so no label; week 4 is cancelled, so it takes one; the
    // substitute takes one on week 3 with no cancellation at all.
    const TCas cas[] = {{Cours, 3, false}, {Cours, 4, true}, {substitut, 3, true}};
    for (const TCas &k : cas) {
        // Starts at 99 so that a 0 afterwards must come from Creer. A held week is reported by
        // that 0, not by an exception; an unknown course, tested below, raises.
        uint32_t cree = 99;
        Service->Creer(k.Cours, Etiquette, k.Semaine, cree);
        EXPECT_EQ(cree != 0, k.Cree) << k.Cours << " " << k.Semaine;
        if (k.Cree) {
            EXPECT_EQ(Etiquettes(k.Cours).at(k.Semaine), Etiquette);
        }
    }
    EXPECT_EQ(Etiquettes(Cours).size(), 1u);
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    uint32_t cree = 99;
    EXPECT_THROW(Service->Creer(999999, Etiquette, 4, cree), EExceptionArticleInexistant);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
}

// Labels of the weeks held go; a public holiday counts as held, a cancellation does not.
TEST_F(TEssaiEtiquettes, SupprimerSiCoursNonAnnule) {
    const uint32_t substitut = NouveauCours(EnseignementRemplacement);
    Annuler(Cours, cacManuelle, Semaine(4));
    Annuler(Cours, cacJourFerie, Semaine(5));
    for (uint32_t s : {3, 4, 5}) {
        // Written straight to the table, because Creer would refuse a held week such as 3. The
        // same record is stored twice, with just the course changed.
        TypeRelationCoursEtiquette r = Base->XiRelationCoursEtiquette->Defaut();
        r.NumeroCours = Cours;
        r.NumeroEtiquetteCours = Etiquette;
        r.Cycle = s;
        Base->XiRelationCoursEtiquette->Creer(r);
        r.NumeroCours = substitut;
        Base->XiRelationCoursEtiquette->Creer(r);
    }
    Service->SupprimerSiCoursNonAnnule(Cours, DomainePlein);
    Service->SupprimerSiCoursNonAnnule(substitut, DomainePlein);
    // Of weeks 3, 4 and 5, the held week 3 and the holiday week 5 lose their label and the
    // cancelled week 4 keeps it. The substitute keeps its three.
    EXPECT_EQ(Etiquettes(Cours), (std::map<uint32_t, uint32_t>{{4, Etiquette}}));
    EXPECT_EQ(Etiquettes(substitut).size(), 3u);
    EXPECT_THROW(Service->SupprimerSiCoursNonAnnule(999999, DomainePlein),
                 EExceptionArticleInexistant);
}

TEST_F(TEssaiEtiquettes, EtiquetteDeConseilSansRemplacer) {
    TypeEtiquetteCours e = Base->XiEtiquetteCours->Defaut();
    e.OrigineCreation = OCEC_Pre_AnnuleParConseil;
    e.Raison = QStringLiteral("Conseil");
    Base->XiEtiquetteCours->Creer(e);
    const uint32_t conseil = Base->XiEtiquetteCours->NumeroDeOrigine(OCEC_Pre_AnnuleParConseil);
    ASSERT_NE(conseil, 0u);
    // Both weeks are cancelled by the council, so both are candidates for its label; week 4 is
    // then given another label first.
    Annuler(Cours, cacSessionConseil, Semaine(4) + Semaine(6));
    uint32_t cree = 0;
    Service->Creer(Cours, Etiquette, 4, cree);
    ASSERT_NE(cree, 0u);
    Service->EtiqueterCoursPourConseilSiPasDeja(Cours, Semaine(4) + Semaine(6));
    // Week 4 already had a label and keeps it; week 6 had none and receives the council's.
    EXPECT_EQ(Etiquettes(Cours), (std::map<uint32_t, uint32_t>{{4, Etiquette}, {6, conseil}}));
}

TEST_F(TEssaiEtiquettes, EtiquetteEtendueSiPartoutSurLAncienDomaine) {
    const uint32_t autreCours = NouveauCours(EnseignementRemplacement);
    struct TCas {
        const char *Nom;
        std::map<uint32_t, uint32_t> Avant;
        std::map<uint32_t, uint32_t> Apres;
    };
    // The old weeks are 1 and 2 and week 3 is new. It gets a label just when weeks 1 and 2 carry
    // the same one; a gap or a mix leaves the relations as they were.
    const TCas cas[] = {
        {"même étiquette partout",
         {{1, Etiquette}, {2, Etiquette}},
         {{1, Etiquette}, {2, Etiquette}, {3, Etiquette}}},
        {"une semaine sans", {{1, Etiquette}}, {{1, Etiquette}}},
        {"deux étiquettes", {{1, Etiquette}, {2, Autre}}, {{1, Etiquette}, {2, Autre}}},
    };
    for (const TCas &k : cas) {
        // One course serves the three cases, so the relations left by the previous case are
        // cleared first.
        Base->XiRelationCoursEtiquette->Supprimer(
            Base->XiRelationCoursEtiquette->DeCours(autreCours));
        for (const auto &[s, e] : k.Avant) {
            TypeRelationCoursEtiquette r = Base->XiRelationCoursEtiquette->Defaut();
            r.NumeroCours = autreCours;
            r.NumeroEtiquetteCours = e;
            r.Cycle = s;
            Base->XiRelationCoursEtiquette->Creer(r);
        }
        Service->AjouterDomaineEtiquetteSiPresenteSurToutAncienDomaine(
            autreCours, Semaine(1) + Semaine(2), Semaine(1) + Semaine(2) + Semaine(3));
        EXPECT_EQ(Etiquettes(autreCours), k.Apres) << k.Nom;
    }
}

TEST_F(TEssaiEtiquettes, FormesParDomaines) {
    const uint32_t substitut = NouveauCours(EnseignementRemplacement);
    // The valid pair comes first, so cancelling on error must also leave no trace of it;
    // continuing on error must label weeks 1 and 2 of the substitute.
    const TypeCardinalDomaineDynArray paires = {{substitut, Semaine(1) + Semaine(2)},
                                                {999999, Semaine(3)}};
    TypeCardinalDomaineDynArray echecs;
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    EXPECT_ANY_THROW(Service->ChangerEtiquetteDesCoursEtDomaines(paires, Etiquette, echecs,
                                                                 OOT_AnnulerSiErreur));
    EXPECT_EQ(echecs, (TypeCardinalDomaineDynArray{{999999, Semaine(3)}}));
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());

    const TPtr<IResultat> r = Service->ChangerEtiquetteDesCoursEtDomaines(paires, Etiquette, echecs,
                                                                          OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    // The same array served the previous call and still holds one pair: the failures of each call
    // replace the earlier ones.
    EXPECT_EQ(echecs, (TypeCardinalDomaineDynArray{{999999, Semaine(3)}}));
    EXPECT_EQ(Etiquettes(substitut),
              (std::map<uint32_t, uint32_t>{{1, Etiquette}, {2, Etiquette}}));
    // Nothing failed: no result unless asked.
    const TypeCardinalDomaineDynArray une = {{substitut, Semaine(1)}};
    EXPECT_FALSE(Service->SupprimerEtiquetteDesCoursEtDomaines(une, echecs, OOT_ContinuerSiErreur));
    // Week 1 has already lost its label in the call above; removing it again is not a failure, and
    // this option returns a result even so.
    EXPECT_TRUE(Service->SupprimerEtiquetteDesCoursEtDomaines(une, echecs,
                                                              OOT_ContinuerSiErreurRetourSucces));
    EXPECT_EQ(Etiquettes(substitut), (std::map<uint32_t, uint32_t>{{2, Etiquette}}));

    const uint32_t cycles[] = {1, 2};
    const uint32_t etiquettes[] = {Etiquette};
    // Two cycles are passed with a single label, and the call must raise.
    EXPECT_THROW(
        Service->AffecterEtiquettesCyclesSurCours(substitut, DomainePlein, cycles, etiquettes),
        EResultat);
}

} // namespace
