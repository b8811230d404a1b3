/*
 * Checks how parents are made delegates of a class, as full delegates or deputies, from the
 * class's side and from the parent's. The fixture registers the service on a test school and
 * creates three parents without any link. Replacing takes the two lists as the complete new state
 * and reports what was removed, while adding leaves existing links alone. The results are read
 * from the relation table, not from the service.
 */
#include "services/classes/ServiceRelationClasseResponsable.h"
#include "services/support/InstantaneBase.h"
#include "services/suppression/EcoleSuppressionEssai.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/familles/Responsable.h"

#include "data/tables/coeur/ExceptionsXi.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <map>

namespace {

struct TEssaiDelegues : TEcoleSuppressionEssai {
    TListeProxiesServicesInvocables Liste;
    TPtr<IServiceRelationClasseResponsable> Delegues;
    uint32_t PA = 0, PB = 0, PC = 0;

    TEssaiDelegues() {
        Base->SetListeProxies(&Liste);
        Creer<TServiceRelationClasseResponsable>(&Liste, Base.get());
        Delegues = Liste.GetService<IServiceRelationClasseResponsable>();
        PA = Parent(u"PA"_s);
        PB = Parent(u"PB"_s);
        PC = Parent(u"PC"_s);
    }
    ~TEssaiDelegues() override {
        Delegues.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    uint32_t Parent(const QString &ANom) {
        TypeResponsable r;
        Base->XiResponsable->ValeursParDefautDe(r);
        r.Nom = ANom;
        // Both fields receive the same new authenticator, made for this parent alone.
        r.NumeroAuthentifiant = r.NumeroAuthentifiantENT = Base->CreerAuthentifiant(ANom);
        return Base->XiResponsable->Creer(r);
    }
    void Lier(uint32_t AParent, TypeGenreDelegueClasseResponsable AGenre) {
        uint32_t n = 0;
        Delegues->Creer(Classe, AParent, AGenre, n);
    }
    // Parent to kind, for the class.
    std::map<uint32_t, TypeGenreDelegueClasseResponsable> DeleguesDeLaClasse() const {
        // Keyed by parent, so two links of one parent to the class would show as a single entry.
        std::map<uint32_t, TypeGenreDelegueClasseResponsable> r;
        for (const uint32_t n : Base->XiRelationClasseResponsable->RelationsDeLaClasse(Classe)) {
            const TypeRelationClasseResponsable l =
                Base->XiRelationClasseResponsable->GetExistant(n);
            r[l.NumeroResponsable] = l.GenreDelegue;
        }
        return r;
    }
};

} // namespace

// a deputy listed as full delegate becomes one, c unlisted goes, b new is a deputy.
TEST_F(TEssaiDelegues, RemplacementDesDelegues) {
    // The three parents cover the three outcomes: PA changes kind, PC is dropped, and PB, linked
    // to nothing yet, is added.
    Lier(PA, DCR_Suppleant);
    Lier(PC, DCR_Titulaire);
    TCardinalDynArray enleves;
    const uint32_t titulaires[] = {PA}, suppleants[] = {PB};
    Delegues->ModifierResponsableDeLaClasse(Classe, titulaires, suppleants, enleves);
    // Only parents who lost their link are reported; PA, whose kind merely changed, is not.
    EXPECT_EQ(enleves, (TCardinalDynArray{PC}));
    EXPECT_EQ(DeleguesDeLaClasse(), (std::map<uint32_t, TypeGenreDelegueClasseResponsable>{
                                        {PA, DCR_Titulaire}, {PB, DCR_Suppleant}}));

    // A parent in both lists is refused before any change.
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    // The call below passes the earlier list holding PA as the deputies, so PA stands in both
    // lists.
    const uint32_t deux[] = {PA, PC};
    // Filled beforehand to show that the output array is emptied even when the call is refused.
    enleves = {99};
    EXPECT_THROW(Delegues->ModifierResponsableDeLaClasse(Classe, deux, titulaires, enleves),
                 EArgumentInvalide);
    EXPECT_TRUE(enleves.isEmpty());
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());

    // The same from the parent's side.
    const uint32_t classes[] = {Autre};
    // From this side the first list holds the classes for full delegates and the second those for
    // deputies. The original class is in neither, so its link is removed and reported.
    Delegues->ModifierClasseDuResponsable(PA, {}, classes, enleves);
    EXPECT_EQ(enleves, (TCardinalDynArray{Classe}));
    EXPECT_EQ(Base->XiRelationClasseResponsable->GenreDelegueDe(Autre, PA), DCR_Suppleant);
}

// An existing link keeps its kind; a new parent listed twice is a full delegate.
TEST_F(TEssaiDelegues, AjoutDesDelegues) {
    Lier(PA, DCR_Suppleant);
    // PA is already a deputy and stays one although listed as full. PB is in both lists, which
    // adding accepts while replacing refuses it.
    const uint32_t titulaires[] = {PA, PB}, suppleants[] = {PB, PC};
    Delegues->AjouterResponsablesALaClasse(Classe, titulaires, suppleants);
    EXPECT_EQ(DeleguesDeLaClasse(),
              (std::map<uint32_t, TypeGenreDelegueClasseResponsable>{
                  {PA, DCR_Suppleant}, {PB, DCR_Titulaire}, {PC, DCR_Suppleant}}));
    const uint32_t classes[] = {Autre};
    Delegues->AjouterClassesAuResponsable(PA, classes, {});
    EXPECT_EQ(Base->XiRelationClasseResponsable->GenreDelegueDe(Autre, PA), DCR_Titulaire);
    uint32_t n = 0;
    EXPECT_THROW(Delegues->Creer(Classe, 9999, DCR_Titulaire, n), EExceptionArticleInexistant);
    EXPECT_THROW(Delegues->Creer(9999, PA, DCR_Titulaire, n), EExceptionArticleInexistant);
    // A missing row or an unchanged kind: nothing, nothing raised.
    Delegues->ModifierGenreDelegue(9999, DCR_Titulaire);
    // Here the kind does change, from deputy to full, which shows that the explicit call can do
    // what adding does not.
    const uint32_t r = Base->XiRelationClasseResponsable->RelationDe(Classe, PA);
    Delegues->ModifierGenreDelegue(r, DCR_Titulaire);
    EXPECT_EQ(Base->XiRelationClasseResponsable->GenreDelegueDe(Classe, PA), DCR_Titulaire);
}
