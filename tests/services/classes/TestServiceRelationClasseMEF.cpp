/*
 * Drives the class-to-MEF link service through the interface taken from the proxy list, and checks
 * both its table and the notifications it causes. The fixture registers the service on a test
 * school, subscribes a recording listener to the base's invoker, and creates one MEF and one
 * teacher. The test then creates and deletes a link with the weighting cap off and on, comparing
 * snapshots of the base and the listener's record, and ends with refused calls.
 */
#include "services/classes/ServiceRelationClasseMEF.h"
#include "services/support/InstantaneBase.h"
#include "services/suppression/EcoleSuppressionEssai.h"

#include "calc/contrats/NotifieurCSCache.h"

#include "school/classes/MEF.h"
#include "school/parametres/ParametresRessources.h"
#include "school/professeurs/Professeur.h"

#include "data/tables/coeur/ExceptionsXi.h"
#include "data/transactions/TransactionBase.h"

#include "core/services/InvocateurMultiple.h"
#include "core/services/ListeProxiesServicesInvocables.h"

namespace {

// What the occupation cache is asked to refresh.
class TEcouteOccupations : public TObjetInterfacable, public INotifieurCSCache {
    TAV_INTERFACES(TEcouteOccupations, TObjetInterfacable, INotifieurCSCache)
public:
    TEcouteOccupations() : TObjetInterfacable(true) {}
    void ApresModificationPeriodes() override {}
    void ApresChamboulementBase() override {}
    void MettreAJourOccupationRessources(TypeGenreRessource AGenre,
                                         std::span<const uint32_t> ARessources) override {
        EXPECT_EQ(AGenre, TypeGenreRessource::Professeur);
        // One entry is kept per call, so the list tells how many notifications came as well as
        // which teachers they named. The span is copied because it is read after the call has
        // returned.
        Professeurs.append(TCardinalDynArray(ARessources.begin(), ARessources.end()));
    }
    QList<TCardinalDynArray> Professeurs;
};

struct TEssaiClasseMEF : TEcoleSuppressionEssai {
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceRelationClasseMEF> Liens;
    TPtr<TEcouteOccupations> Ecoute = ::Creer<TEcouteOccupations>();
    uint32_t Mef = 0, Prof = 0;

    TEssaiClasseMEF() {
        Base->SetListeProxies(&Liste);
        Creer<TServiceRelationClasseMEF>(&Liste, Base.get());
        Liens = Liste.GetService<IServiceRelationClasseMEF>();
        GetInvocateur<INotifieurCSCache>(*Base->Stockage()->GetGestionnaireInvocateurs())
            ->Abonner(TPtr<IInterface>(Ecoute->CommeInterface()));
        TypeMEF r;
        Base->XiMEF->ValeursParDefautDe(r);
        r.Formation = r.Libelle = u"3EME"_s;
        Mef = Base->XiMEF->Creer(r);
        Prof = Professeur(u"PROF"_s);
    }
    ~TEssaiClasseMEF() override {
        // The list is a member here and is destroyed before the inherited base, so the base must
        // let go of its pointer to it.
        Liens.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
};

} // namespace

// With the weighting cap on, each change asks the real teachers' occupations again; off,
// nothing but the link table changes.
TEST_F(TEssaiClasseMEF, OccupationsSelonLEcretage) {
    for (const bool ecretage : {false, true}) {
        Ecoute->Professeurs.clear();
        Base->ParametresRessources->SetEcretagePonderation(ecretage);
        // Taken after the cap is set, so the changed parameter does not count as a difference.
        const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
        uint32_t lien = 0;
        Liens->Creer(Classe, Mef, lien);
        EXPECT_EQ(Base->XiRelationClasseMEF->MEFsDeLaClasse(Classe), (TCardinalDynArray{Mef}));
        Liens->Supprimer(lien);
        EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString())
            << ecretage;
        const TCardinalDynArray reels =
            Base->XiProfesseur->EnsembleNumerosProfesseursReels().Items();
        EXPECT_TRUE(reels.contains(Prof));
        // With the cap on, two equal entries are expected, one for the creation and one for the
        // deletion.
        EXPECT_EQ(Ecoute->Professeurs,
                  ecretage ? (QList<TCardinalDynArray>{reels, reels}) : QList<TCardinalDynArray>{})
            << ecretage;
    }
    EXPECT_THROW(Liens->Supprimer(9999), EExceptionArticleInexistant);
    uint32_t lien = 0;
    Liens->Creer(Classe, Mef, lien);
    // The pair was linked just above, so the second creation is a duplicate and must be refused.
    EXPECT_ANY_THROW(Liens->Creer(Classe, Mef, lien));
}
