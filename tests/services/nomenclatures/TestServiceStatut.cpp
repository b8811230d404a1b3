/*
 * Checks how a teacher status is created, changed and deleted through TServiceStatut. Deleting a
 * user's status hands its teachers over to the definitive status, by one call on the teachers'
 * service, here a fake that writes the table and can refuse. The fixture creates one user status
 * held by three teachers, and StatutsDesProfesseurs reads back what they hold. The definitive
 * status is looked up in Base and serves both as the row that must refuse changes and as the
 * replacement.
 */
#include "services/nomenclatures/ServiceStatut.h"
#include "services/support/FauxServiceClasse.h"

#include "verify/contrats/ServiceProfesseur.h"

#include "school/BaseEcoleEssai.h"
#include "school/professeurs/Professeur.h"

#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TAV_FAUX_SERVICE(TFauxServiceProfesseurBase, IServiceProfesseur)
// The teachers' status written on the table; Refuser makes the call refuse.
class TFauxServiceProfesseurStatut : public TFauxServiceProfesseurBase {
    TAV_CLASSE(TFauxServiceProfesseurStatut, TFauxServiceProfesseurBase)
public:
    using TFauxServiceProfesseurBase::TFauxServiceProfesseurBase;
    bool Refuser = false;
    TPtr<IResultat> ModifierStatutTableau(std::span<const uint32_t> A, uint32_t AStatut,
                                          TypeOptionOperationTableau) override {
        // Keeps the size of the array, which shows whether the teachers came in one call or one by
        // one.
        Appels.append(u"statut %1"_s.arg(A.size()));
        for (const uint32_t n : A)
            ModifierArticle(*BaseViVur()->XiProfesseur, n,
                            [&](TypeProfesseur &P) { P.NumeroStatut = AStatut; });
        // Thrown after the rows are written, so that the caller's transaction has real changes to
        // undo.
        if (Refuser) throw Exception(u"refusé"_s);
        // No result object is returned when all the rows went through.
        return nullptr;
    }
};

struct ServiceStatut : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    // Held by its concrete type so that the tests can set Refuser and read Appels.
    TPtr<TFauxServiceProfesseurStatut> Professeurs;
    TPtr<IServiceStatut> S;
    uint32_t Contractuel = 0;
    QList<uint32_t> Titulaires;

    ServiceStatut() {
        Base->SetListeProxies(&Liste);
        Professeurs = ::Creer<TFauxServiceProfesseurStatut>(&Liste, Base.get());
        ::Creer<TServiceStatut>(&Liste, Base.get());
        S = Liste.GetService<IServiceStatut>();
        // Created with a user origin, which is what lets the tests rename and delete it; the
        // teachers below need its number.
        S->Creer(u"Contractuel"_s, STP_Provisoire, OCST_Utilisateur, Contractuel);
        for (const QString &nom : {u"Martin"_s, u"Durand"_s, u"Petit"_s}) {
            TypeProfesseur p = Base->NouveauProfesseur(nom, u"A"_s);
            p.NumeroStatut = Contractuel;
            Titulaires.append(Base->XiProfesseur->Creer(p));
        }
    }
    // Services are released before the list is emptied, and Base drops its pointer to the list
    // before Liste is destroyed.
    ~ServiceStatut() override {
        S.reset();
        Professeurs.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    // One number per teacher, in the order of Titulaires, repeats kept, so three teachers on one
    // status give that number three times.
    QList<uint32_t> StatutsDesProfesseurs() const {
        QList<uint32_t> r;
        for (const uint32_t p : Titulaires)
            r.append(Base->XiProfesseur->GetExistant(p).NumeroStatut);
        return r;
    }
};

} // namespace

TEST_F(ServiceStatut, CreerEtModifier) {
    const TypeStatut s = Base->XiStatut->GetExistant(Contractuel);
    EXPECT_EQ(s.Libelle, u"Contractuel"_s);
    EXPECT_EQ(s.Statut, STP_Provisoire);
    EXPECT_EQ(s.OrigineCreation, OCST_Utilisateur);
    S->ModifierLibelle(Contractuel, u"Vacataire"_s);
    S->ModifierStatut(Contractuel, STP_Aucun);
    EXPECT_EQ(Base->XiStatut->GetExistant(Contractuel).Libelle, u"Vacataire"_s);
    EXPECT_EQ(Base->XiStatut->GetExistant(Contractuel).Statut, STP_Aucun);
    // The forecast's own statuses refuse every change.
    const uint32_t definitif = Base->XiStatut->NumeroStatutDefinitif();
    // With 0 the refusals below would be tried on no row at all, so the test stops here.
    ASSERT_NE(definitif, 0u);
    EXPECT_THROW(S->ModifierLibelle(definitif, u"X"_s), EResultat);
    EXPECT_THROW(S->ModifierStatut(definitif, STP_Aucun), EResultat);
    EXPECT_THROW(S->Supprimer(definitif), EResultat);
    // The refused deletion must stop before any teacher is touched.
    EXPECT_TRUE(Professeurs->Appels.isEmpty());
    EXPECT_THROW(S->ModifierLibelle(Contractuel + 40, u"X"_s), EExceptionArticleInexistant);
}

// Its three teachers take the forecast's definitive status; a refusal undoes everything.
TEST_F(ServiceStatut, SupprimerDonneLeStatutDefinitif) {
    const uint32_t definitif = Base->XiStatut->NumeroStatutDefinitif();
    Professeurs->Refuser = true;
    // All three teachers have already been given the new status when the fake throws; the old
    // number found in each of them shows the undoing.
    EXPECT_THROW(S->Supprimer(Contractuel), Exception);
    EXPECT_EQ(StatutsDesProfesseurs(), QList<uint32_t>(3, Contractuel));
    EXPECT_TRUE(Base->XiStatut->Existe(Contractuel));

    Professeurs->Refuser = false;
    // The refused attempt was noted too and would otherwise appear as a second entry.
    Professeurs->Appels.clear();
    S->Supprimer(Contractuel);
    // A single entry with size 3: the teachers are passed as one array.
    EXPECT_EQ(Professeurs->Appels, QStringList{u"statut 3"_s});
    EXPECT_EQ(StatutsDesProfesseurs(), QList<uint32_t>(3, definitif));
    EXPECT_FALSE(Base->XiStatut->Existe(Contractuel));
}
