/*
 * Checks the creation, renaming and deletion of generic appreciation families. The real family
 * service runs beside a fake appreciation service registered in the same list, because deleting a
 * family hands the deletion of its appreciations to that service. The fake can be told to fail
 * after it has deleted the rows, which shows whether the family service undoes the work of another
 * service. Results are read from the tables of Base.
 */
#include "services/contrats/ServiceAppreciationGenerique.h"
#include "services/familles/ServiceFamilleGenerique.h"
#include "services/support/FauxServiceClasse.h"

#include "school/BaseEcoleEssai.h"
#include "school/notation/AppreciationGenerique.h"
#include "school/professeurs/Professeur.h"

#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TAV_FAUX_SERVICE(TFauxAppreciationGeneriqueBase, IServiceAppreciationGenerique)
// Deletes the rows from the table; Refuser makes it refuse after them.
class TFauxAppreciationGenerique : public TFauxAppreciationGeneriqueBase {
    TAV_CLASSE(TFauxAppreciationGenerique, TFauxAppreciationGeneriqueBase)
public:
    using TFauxAppreciationGeneriqueBase::TFauxAppreciationGeneriqueBase;
    bool Refuser = false;
    // Deletes first and throws afterwards on purpose: a refusal before any deletion would leave
    // the rows in place even without a rollback. The null result stands for success.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> A,
                                     TypeOptionOperationTableau) override {
        BaseViVur()->XiAppreciationGenerique->Supprimer(TCardinalDynArray(A.begin(), A.end()));
        if (Refuser) throw Exception(u"refusé"_s);
        return nullptr;
    }
};

struct ServiceFamilleGenerique : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<TFauxAppreciationGenerique> Appreciations;
    TPtr<IServiceFamilleGenerique> S;

    ServiceFamilleGenerique() {
        Base->SetListeProxies(&Liste);
        // The fake takes the place of the real service in the list; its concrete type is kept so
        // that a test can set Refuser.
        Appreciations = ::Creer<TFauxAppreciationGenerique>(&Liste, Base.get());
        ::Creer<TServiceFamilleGenerique>(&Liste, Base.get());
        S = Liste.GetService<IServiceFamilleGenerique>();
    }
    ~ServiceFamilleGenerique() override {
        // Both pointers are released before the list is emptied and the base detached from it.
        S.reset();
        Appreciations.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
};

} // namespace

TEST_F(ServiceFamilleGenerique, CreerPourUnProfesseurOuPourTous) {
    const uint32_t prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"P"_s));
    uint32_t n = 0, commune = 0;
    S->Creer(TypeGenreFamilleGenerique::Conseil, u"Encouragements"_s, prof, n);
    // Professor 0 makes the family common to all, so no professor is looked up; any other number
    // must exist, as the refusal of prof + 40 shows.
    S->Creer(TypeGenreFamilleGenerique::Conseil, u"Mises en garde"_s, 0, commune);
    EXPECT_EQ(Base->XiFamilleGenerique->GetExistant(n).NumeroProfesseur, prof);
    EXPECT_EQ(Base->XiFamilleGenerique->GetExistant(commune).NumeroProfesseur, 0u);
    uint32_t refusee = 0;
    EXPECT_THROW(S->Creer(TypeGenreFamilleGenerique::Avis, u"X"_s, prof + 40, refusee),
                 EExceptionArticleInexistant);
    // The output number is still 0 after the refusal.
    EXPECT_EQ(refusee, 0u);
    S->ModifierLibelle(n, u"Félicitations"_s);
    EXPECT_EQ(Base->XiFamilleGenerique->GetExistant(n).Libelle, u"Félicitations"_s);
}

TEST_F(ServiceFamilleGenerique, SupprimerEmporteSesAppreciations) {
    uint32_t f = 0, autre = 0;
    S->Creer(TypeGenreFamilleGenerique::Conseil, u"Encouragements"_s, 0, f);
    S->Creer(TypeGenreFamilleGenerique::Avis, u"Avis"_s, 0, autre);
    // Inserts rows directly, as the fake offers no creation of its own.
    const auto appreciation = [&](uint32_t AFamille, const QString &ALibelle) {
        return Base->XiAppreciationGenerique->Creer(
            TypeAppreciationGenerique{0, AFamille, ALibelle, 0});
    };
    appreciation(f, u"Bon trimestre"_s);
    appreciation(f, u"Continuez"_s);
    const uint32_t reste = appreciation(autre, u"Favorable"_s);

    // The fake removes both rows of f and then throws. Finding the family and two appreciations
    // afterwards proves that the whole deletion was rolled back.
    Appreciations->Refuser = true;
    EXPECT_THROW(S->Supprimer(f), Exception);
    EXPECT_TRUE(Base->XiFamilleGenerique->Existe(f));
    EXPECT_EQ(Base->XiAppreciationGenerique->AppreciationsDeFamille(f).size(), 2);

    Appreciations->Refuser = false;
    S->Supprimer(f);
    EXPECT_FALSE(Base->XiFamilleGenerique->Existe(f));
    EXPECT_TRUE(Base->XiAppreciationGenerique->AppreciationsDeFamille(f).isEmpty());
    // The appreciation of the other family is untouched, so the deletion went by family.
    EXPECT_TRUE(Base->XiAppreciationGenerique->Existe(reste));
}
