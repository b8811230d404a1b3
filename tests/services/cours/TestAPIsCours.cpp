#include "services/cours/APICoursHistorique.h"
#include "services/cours/APIHabillageCours.h"
#include "services/cours/ServiceGestionImportation.h"
#include "services/support/FauxServicesCours.h"
#include "services/support/InstantaneBase.h"

#include "school/BaseEcoleEssai.h"
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/ContenuDeCours.h"
#include "school/cahierdetextes/RelationCahierDeTexteElement.h"
#include "school/cours/Cours.h"
#include "school/eleves/DossierMedical.h"
#include "school/requetes/RequetesDomaines.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

namespace {

struct TEssaiAPIsCours : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Declared after Base, so C++ destroys it first. Base holds only its address, which the
    // destructor takes back before either member goes.
    TListeProxiesServicesInvocables Liste;

    TEssaiAPIsCours() { Base->SetListeProxies(&Liste); }
    ~TEssaiAPIsCours() override {
        // The list is emptied while it is still attached to a live base, because its services were
        // created with that base.
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // Writes straight to the course table, so the service under test plays no part in the set-up.
    uint32_t Cours(TypeEtatCours AEtat) {
        TypeCours c;
        Base->XiCours->ValeursParDefautDe(c);
        c.Duree = 1;
        c.Etat = AEtat;
        return Base->XiCours->Creer(c);
    }
    // Both bounds are included and week s is bit s: Semaines(3, 5) sets bits 3, 4 and 5, which is
    // 8 + 16 + 32 = 56. Bounds must stay below 64, the width of the shifted value.
    TypeDomaine Semaines(uint32_t ADe, uint32_t AA) const {
        TypeDomaine d;
        for (uint32_t s = ADe; s <= AA; ++s) d.Valeur |= uint64_t(1) << s;
        return d;
    }
};

// Two conditions stand before the direct service: an unplaced course needs cHistoMemeSiNonPlace,
// and the whole year needs cHistoAvecOubli. A call that fails either one returns an empty list
// instead of throwing.
TEST_F(TEssaiAPIsCours, HistoriserGardeSesDeuxSeuils) {
    Creer<TAPICoursHistorique>(&Liste, Base.get());
    const TPtr<TFauxCoursHistoriqueDirect> direct =
        Creer<TFauxCoursHistoriqueDirect>(&Liste, Base.get());
    const TPtr<IServiceCoursHistorique> api = Liste.GetService<IServiceCoursHistorique>();
    const uint32_t enAttente = Cours(APoser);
    const uint32_t place = Cours(Pose);
    const TypeDomaine partie = Semaines(3, 5);
    const TypeDomaine annee = Base->RequetesDomaines->DomaineAnnee();
    TypeOptionsHistorisation memeSiNonPlace;
    memeSiNonPlace.Inclure(cHistoMemeSiNonPlace);
    TypeOptionsHistorisation avecOubli;
    avecOubli.Inclure(cHistoAvecOubli);
    struct TCas {
        uint32_t Cours;
        TypeDomaine Domaine;
        TypeOptionsHistorisation Options;
        bool Appel;
    };
    // Each refused case is followed by one that differs in a single respect and passes, so a
    // failure points at one condition. The option sets differ too, which shows that each option
    // lifts its own condition.
    const TCas cas[] = {
        {enAttente, partie, {}, false},  {enAttente, partie, memeSiNonPlace, true},
        {place, partie, {}, true},       {place, annee, {}, false},
        {place, annee, avecOubli, true},
    };
    for (const TCas &c : cas) {
        // The log is shared by all cases; without this the count below would include earlier
        // calls.
        direct->Appels.clear();
        const TCardinalDynArray r = api->Historiser(c.Cours, c.Domaine, c.Options);
        EXPECT_EQ(!r.isEmpty(), c.Appel) << c.Cours;
        EXPECT_EQ(direct->Appels.size(), c.Appel ? 1 : 0) << c.Cours;
    }
    // The API events are held during the call and released on every exit.
    EXPECT_TRUE(direct->BloqueePendantAppel);
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
    // The same release is now checked on the exception path, where code placed after the direct
    // call would not run.
    direct->Refuser = true;
    EXPECT_THROW(api->SupprimerLesHistorisations(partie), EEtapeRefusee);
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
}

TEST_F(TEssaiAPIsCours, LeNommageALEssaiNeLaisseRien) {
    Creer<TAPIHabillageCours>(&Liste, Base.get());
    const TPtr<TFauxHabillageCoursDirect> direct =
        Creer<TFauxHabillageCoursDirect>(&Liste, Base.get());
    const TPtr<IServiceHabillageCours> api = Liste.GetService<IServiceHabillageCours>();
    const uint32_t c = Cours(Pose);
    TypeRelationCoursRessource r = Base->XiRelationCoursRessource->Defaut();
    r.NumeroCours = c;
    r.GenreRessource = TypeGenreRessource::Classe;
    r.NumeroRessource = Base->CreerClasse(QStringLiteral("C1"));
    Base->XiRelationCoursRessource->Creer(r);
    const uint32_t liste[] = {c};
    // Taken after the course, class and relation are written, so a difference can only come from
    // the trial naming.
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    const TypeRefusNommageGroupeCours refus = api->TesterNommerGroupes(liste, DomainePlein);
    EXPECT_TRUE(refus.Contient(crngc_OK_Creation));
    // Shows that the naming was really attempted; an unchanged base alone would also fit a service
    // that did nothing.
    EXPECT_EQ(direct->Appels, QStringList{QStringLiteral("test")});
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    // Also when the naming raises.
    direct->Refuser = true;
    EXPECT_THROW(api->TesterNommerGroupes(liste, DomainePlein), EEtapeRefusee);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    EXPECT_FALSE(Base->Publisher().ApiBloquee());
}

TEST_F(TEssaiAPIsCours, UnOrphelinRefuseResteEtLesAutresPartent) {
    Creer<TServiceGestionImportation>(&Liste, Base.get());
    const TPtr<TFauxContenuDeCours> contenus = Creer<TFauxContenuDeCours>(&Liste, Base.get());
    const TPtr<TFauxDossierMedical> dossiers = Creer<TFauxDossierMedical>(&Liste, Base.get());
    const TPtr<IServiceGestionImportation> service = Liste.GetService<IServiceGestionImportation>();

    // Contents used only by homework-book elements are orphans; the first one refuses.
    TypeCahierDeTexte cdt = Base->XiCahierDeTexte->Defaut();
    const uint32_t entree = Base->XiCahierDeTexte->Creer(cdt);
    TCardinalDynArray parElements;
    for (int i = 0; i < 2; ++i) {
        const uint32_t contenu = Base->XiContenuDeCours->Creer(Base->XiContenuDeCours->Defaut());
        TypeRelationCahierDeTexteElement e = Base->XiRelationCahierDeTexteElement->Defaut();
        e.NumeroCahierDeTexte = entree;
        e.GenreElementCDT = tGECDT_ContenuDeCours;
        e.NumeroElementCDT = contenu;
        Base->XiRelationCahierDeTexteElement->Creer(e);
        parElements.append(contenu);
    }
    // Refusing the first of the two shows that the clean-up goes on after an exception or refusal
    // instead of stopping there.
    contenus->Refuse = parElements[0];
    // The base's own clean-up takes a content that nothing refers to.
    const uint32_t libre = Base->XiContenuDeCours->Creer(Base->XiContenuDeCours->Defaut());
    TCardinalDynArray medicaux;
    for (int i = 0; i < 3; ++i)
        medicaux.append(Base->XiDossierMedical->Creer(Base->XiDossierMedical->Defaut()));
    // The middle one of three refuses, so there is a record to remove on each side of the refusal.
    dossiers->Refuse = medicaux[1];

    service->SupprimerLesArticlesOrphelins();
    EXPECT_FALSE(Base->XiContenuDeCours->Existe(libre));
    EXPECT_TRUE(Base->XiContenuDeCours->Existe(parElements[0]));
    EXPECT_FALSE(Base->XiContenuDeCours->Existe(parElements[1]));
    EXPECT_EQ(Base->XiDossierMedical->TousLesNumeros(), TCardinalDynArray{medicaux[1]});
    // The refused record is logged as well: three attempts, two removals, one record left.
    EXPECT_EQ(dossiers->Appels.size(), 3);
}

} // namespace
