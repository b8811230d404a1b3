/*
 * Checks how a relationship row is created, changed field by field and deleted through
 * TServiceLienParente, on a test school base. The fixture makes one imported link and one school
 * link name the same row, so a deletion has a number to clear in two tables. The journal in
 * Services is shared by the journalled services: the tests read in it the order of the steps and
 * set in it the step that must fail. Results are read from the tables of Base, not through the
 * service.
 */
#include "services/nomenclatures/ServiceLienParente.h"
#include "services/responsables/ServiceRelationEleveGEPResponsableGEP.h"
#include "services/responsables/ServicesResponsablesEssai.h"

#include "school/eleves/EleveGEP.h"
#include "school/familles/RelationEleveGEPResponsableGEP.h"
#include "school/familles/RelationEleveResponsable.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TLiensImportesJournalises : public TJournalise<TServiceRelationEleveGEPResponsableGEP> {
public:
    using TJournalise::TJournalise;
    TPtr<IResultat> ModifierLienParenteTableau(std::span<const uint32_t> A, uint32_t ALien,
                                               TypeOptionOperationTableau AOption) override {
        // Noted ahead of the inherited call, so the step shows in the journal before any link is
        // changed.
        Noter(QStringLiteral("liens importés"));
        return TServiceRelationEleveGEPResponsableGEP::ModifierLienParenteTableau(A, ALien,
                                                                                  AOption);
    }
};

struct ServiceLienParente : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TServicesResponsablesEssai Services{*Base};
    TPtr<IServiceLienParente> S;
    uint32_t Lien = 0, Importe = 0, Scolaire = 0;

    // The relationship row is created first because both links store its number; the pupil, the
    // guardian and their link follow.
    ServiceLienParente() {
        ::Creer<TLiensImportesJournalises>(&Services.Liste, Base.get())->Journal =
            &Services.Journal;
        ::Creer<TServiceLienParente>(&Services.Liste, Base.get());
        S = Services.Liste.GetService<IServiceLienParente>();
        S->Creer(u"Mère"_s, Lien);

        TypeEleveGEP e;
        Base->XiEleveGEP->ValeursParDefautDe(e);
        e.Nom = u"Durand"_s;
        Services.Liste.GetService<IServiceRelationEleveGEPResponsableGEP>()->Creer(
            Base->XiEleveGEP->Creer(e), 0, Lien, 1, Importe);

        uint32_t responsable = 0;
        Services.Responsables->Creer(u"Durand"_s, u"Anne"_s, u"3 rue Haute"_s, 0, responsable);
        Services.Liens->Creer(Base->CreerEleve(u"Durand"_s), responsable, 1, Scolaire);
        // The school link gets its relationship by a call of its own once Scolaire is known.
        Services.Liens->ModifierLienParente(Scolaire, Lien);
        // Drops what the set-up noted, so the tests compare only the steps of their own calls.
        Services.Journal.Etapes.clear();
    }
    // S is let go while Services and Base, which are destroyed after this body, still exist.
    ~ServiceLienParente() override { S.reset(); }
    uint32_t LienImporte() const {
        return Base->XiRelationEleveGEPResponsableGEP->GetExistant(Importe).NumeroLienParente;
    }
    uint32_t LienScolaire() const {
        return Base->XiRelationEleveResponsable->GetExistant(Scolaire).NumeroLienParente;
    }
};

TEST_F(ServiceLienParente, CreerEtChampsUnParUn) {
    const TypeLienParente cree = Base->XiLienParente->GetExistant(Lien);
    EXPECT_EQ(cree.LibelleLong, u"Mère"_s);
    // Creer is given the long label alone; the other two fields stay empty until their own methods
    // fill them.
    EXPECT_TRUE(cree.LibelleCourt.isEmpty() && cree.CodeSconet.isEmpty());
    S->ModifierLibelleCourt(Lien, u"M"_s);
    S->ModifierCodeSconet(Lien, u"20"_s);
    S->ModifierLibelleLong(Lien, u"Mère de l'élève"_s);
    const TypeLienParente l = Base->XiLienParente->GetExistant(Lien);
    EXPECT_EQ(l.LibelleLong, u"Mère de l'élève"_s);
    EXPECT_EQ(l.LibelleCourt, u"M"_s);
    EXPECT_EQ(l.CodeSconet, u"20"_s);
    EXPECT_THROW(S->ModifierLibelleCourt(Lien + 40, u"X"_s), EExceptionArticleInexistant);
}

// The imported links are cleared before the school's, then the row goes.
TEST_F(ServiceLienParente, SupprimerEfface) {
    S->Supprimer(Lien);
    EXPECT_EQ(Services.Journal.Etapes, (QStringList{u"liens importés"_s, u"liens de parenté"_s}));
    // Both links survive the deletion: only their number falls back to 0, which names no
    // relationship.
    EXPECT_EQ(LienImporte(), 0u);
    EXPECT_EQ(LienScolaire(), 0u);
    EXPECT_FALSE(Base->XiLienParente->Existe(Lien));
    EXPECT_TRUE(Base->XiRelationEleveGEPResponsableGEP->Existe(Importe));
    EXPECT_TRUE(Base->XiRelationEleveResponsable->Existe(Scolaire));
    EXPECT_THROW(S->Supprimer(Lien), EExceptionArticleInexistant);
}

// A refusal at either step undoes the whole deletion, the cleared imported link included.
TEST_F(ServiceLienParente, UnRefusAnnuleToutLEffacement) {
    // The second pass needs the state the first one restored. When the step on the school's links
    // fails, the imported link has already been set to 0, so finding Lien in it again shows that
    // the earlier step was undone too.
    for (const QString &etape : {u"liens importés"_s, u"liens de parenté"_s}) {
        Services.Journal.Echec = etape;
        Services.Journal.Etapes.clear();
        EXPECT_ANY_THROW(S->Supprimer(Lien)) << etape.toStdString();
        EXPECT_EQ(LienImporte(), Lien);
        EXPECT_EQ(LienScolaire(), Lien);
        EXPECT_TRUE(Base->XiLienParente->Existe(Lien));
    }
}

} // namespace
