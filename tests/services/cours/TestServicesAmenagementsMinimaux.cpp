/*
 * Runs two operations of TServiceCahierDeTexteMinimal against a trial school base and checks that
 * they either do their small job or refuse with an exact message. The fixture ties the base to a
 * list of service proxies, creates the service on that list and makes one course. The tests fill
 * the tables directly, call the service, then compare snapshots of the base; an empty difference
 * text means that nothing moved. A refusal is an EOperationNonApplicable that carries the number
 * of the course or resource concerned.
 */
#include "services/cours/ServicesAmenagementsMinimaux.h"
#include "services/support/InstantaneBase.h"

#include "calc/contrats/ExceptionsServices.h"

#include "school/BaseEcoleEssai.h"
#include "school/cahierdetextes/CahierDeTexte.h"
#include "school/cahierdetextes/RelationDetachementCDTRessource.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/cours/Matiere.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

namespace {

struct TEssaiMinimaux : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<TServiceCahierDeTexteMinimal> Cdt;
    uint32_t Cours = 0;

    // The base is tied to the proxy list before the service is created on it. The course gets a
    // length of 1 and the full domain, and its number is kept for the test that detaches entries.
    TEssaiMinimaux() {
        Base->SetListeProxies(&Liste);
        Cdt = ::Creer<TServiceCahierDeTexteMinimal>(&Liste, Base.get());
        TypeCours r = Base->XiCours->Defaut();
        r.Duree = 1;
        r.DomainePotentiel = DomainePlein;
        Cours = Base->XiCours->Creer(r);
    }
    // Takes things down in the opposite order: the service, the list's content, then the base's
    // link to the list. Liste is declared after Base and so is destroyed before it; without the
    // last line the base would still hold a pointer to a dead list at that moment.
    ~TEssaiMinimaux() override {
        Cdt.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
};

// Without an entry on the weeks the detachment does its work; with one it refuses, naming
// the operation and the course, and changes nothing.
TEST_F(TEssaiMinimaux, RienAFaireOuRefusNomme) {
    TCardinalDynArray detaches;
    const TInstantaneBase vide = TInstantaneBase::Prendre(*Base);
    EXPECT_NO_THROW(Cdt->DetacherCDTsDuCours(Cours, DomainePlein, detaches));
    EXPECT_TRUE(detaches.isEmpty());
    EXPECT_EQ(TInstantaneBase::Difference(vide, TInstantaneBase::Prendre(*Base)), QString());

    // An entry of the course in cycle 3 falls inside DomainePlein, so the call that passed a
    // moment ago must now refuse.
    TypeCahierDeTexte e = Base->XiCahierDeTexte->Defaut();
    e.NumeroCours = Cours;
    e.NumeroCycle = 3;
    Base->XiCahierDeTexte->Creer(e);
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    try {
        Cdt->DetacherCDTsDuCours(Cours, DomainePlein, detaches);
        // ADD_FAILURE records the missing refusal without leaving the test, so the snapshot
        // comparison at the end still runs.
        ADD_FAILURE() << "DetacherCDTsDuCours";
    } catch (const EOperationNonApplicable &x) {
        EXPECT_EQ(
            x.Message(),
            QStringLiteral("non implémenté : DetacherCDTsDuCours sur le cours %1").arg(Cours));
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
}

// A deleted resource's detachment links go when no entry needs reworking; a class part
// whose detachment holds an entry is refused, naming it, and nothing changes. Other genres
// only lose their links.
TEST_F(TEssaiMinimaux, DetachementsDUneRessourceSupprimee) {
    using G = TypeGenreRessource;
    TypeMatiere m;
    Base->XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = QStringLiteral("MATHS");
    const uint32_t maths = Base->XiMatiere->Creer(m);
    // Two detachments of the same subject, told apart by one thing: an entry hangs on plein and
    // none on vide.
    TypeDetachementCDT d{};
    d.NumeroMatiere = maths;
    const uint32_t vide = Base->XiDetachementCDT->Creer(d),
                   plein = Base->XiDetachementCDT->Creer(d);
    TypeCahierDeTexte e = Base->XiCahierDeTexte->Defaut();
    e.NumeroDetachementCDT = plein;
    Base->XiCahierDeTexte->Creer(e);
    const uint32_t classe = Base->CreerClasse(QStringLiteral("6A"));
    const uint32_t autre = Base->CreerClasse(QStringLiteral("6B"));
    TypeSalle s;
    Base->XiSalle->ValeursParDefautDe(s);
    s.Nom = QStringLiteral("S1");
    const uint32_t salle = Base->XiSalle->Creer(s);
    TXiRelationDetachementCDTRessource &liens = *Base->XiRelationDetachementCDTRessource;
    const auto lier = [&](uint32_t ADetachement, G AGenre, uint32_t ARessource) {
        return liens.Creer(TypeRelationDetachementCDTRessource{0, ADetachement, ARessource, AGenre,
                                                               DomainePlein, maths});
    };
    // The room is linked to plein on purpose: its deletion must pass although that detachment
    // holds an entry, while the class 6B, linked to the same detachment, must be refused.
    lier(vide, G::Classe, classe);
    lier(plein, G::Classe, autre);
    lier(plein, G::Salle, salle);

    EXPECT_NO_THROW(Cdt->MAJDetachementSurSuppressionRessource(G::Classe, classe));
    EXPECT_TRUE(liens.NumerosDeRessource(classe, G::Classe).isEmpty());
    EXPECT_NO_THROW(Cdt->MAJDetachementSurSuppressionRessource(G::Salle, salle));
    EXPECT_TRUE(liens.NumerosDeRessource(salle, G::Salle).isEmpty());
    // A number with no link at all is accepted without an exception.
    EXPECT_NO_THROW(Cdt->MAJDetachementSurSuppressionRessource(G::Classe, 4242));

    // Taken after the successful removals, so that the comparison covers the refused call alone.
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    try {
        Cdt->MAJDetachementSurSuppressionRessource(G::Classe, autre);
        ADD_FAILURE() << "MAJDetachementSurSuppressionRessource";
    } catch (const EOperationNonApplicable &x) {
        EXPECT_EQ(x.Message(), QStringLiteral("non implémenté : "
                                              "MAJDetachementSurSuppressionRessource sur la "
                                              "ressource %1")
                                   .arg(autre));
    }
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
}

} // namespace
