/*
 * Checks how the verifier of links between forecast classes and MEFs reports and creates missing
 * services, and that the correctors of the related tables are retained. A fresh base holds a MEF,
 * a class and four subject relations; a test adds the link between class and MEF, then runs the
 * verifier with or without correction. When it corrects, the verifier asks the fake service
 * installed in that base for each missing service. The fake notes the request and writes into the
 * same tables, so a later run finds the result, unless the test has made it inert.
 */
#include "verify/previsionnel/VerificateursClassesPrev.h"

#include "verify/previsionnel/VerificateurProfesseurPrevisionnel.h"
#include "verify/previsionnel/VerificateursAlignementsPrevisionnels.h"

#include "verify/VerificationEssai.h"
#include "verify/contrats/ServicesRelationMatiereMEFVerifiee.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/MEF.h"
#include "school/classes/Niveau.h"
#include "school/cours/AlignementMatierePrevisionnel.h"
#include "school/cours/AlignementPrevisionnel.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationDisciplineStructurePRV.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/familles/RelationRelationsMatiereMEF.h"
#include "school/familles/RelationServicePrevisionnelMatiereMEF.h"
#include "school/notation/RelationClasseSimulation.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/RelationClassePrevMEF.h"
#include "school/previsionnel/RelationEleveClassePrev.h"
#include "school/previsionnel/RelationIncompatibiliteEleveClassePrev.h"
#include "school/professeurs/ProfesseurPrevisionnel.h"
#include "school/professeurs/RelationClassePrevPP.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Makes the forecast service of a relation for a class, linked to the relation, unless Inerte.
class TFauxServiceServicesPrev : public TObjetInterfacable,
                                 public IServiceServicePrevisionnelVerifie {
    TAV_INTERFACES(TFauxServiceServicesPrev, TObjetInterfacable, IServiceServicePrevisionnelVerifie)
public:
    explicit TFauxServiceServicesPrev(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    bool Inerte = false;
    // The relations asked for, in call order and with repeats. A request is noted even when Inerte
    // is set.
    QList<uint32_t> Relations;

    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t>,
                                     TypeOptionOperationTableau) override {
        return nullptr;
    }
    void CreerSelonRelationMatiereMEFPourClassePrev(uint32_t ARelation, uint32_t AClasse, bool,
                                                    uint32_t &ACree) override {
        Relations << ARelation;
        // A result of 0 tells the caller that nothing was created, and Inerte leaves it so.
        ACree = 0;
        if (Inerte) return;
        TypeServicePrevisionnel s = FBase.XiServicePrevisionnel->Defaut();
        s.NumeroMatiere = FBase.XiRelationMatiereMEF->GetExistant(ARelation).NumeroMatiere;
        s.NumeroClassePrev = AClasse;
        ACree = FBase.XiServicePrevisionnel->Creer(s);
        // A service that is its own father must hold its own number, which is known only after
        // Creer, so the row is read back and written a second time.
        s = FBase.XiServicePrevisionnel->GetExistant(ACree);
        s.NumeroServicePere = ACree;
        FBase.XiServicePrevisionnel->Modifier(ACree, s);
        // This link ties the new service to the relation. Without it the next run would still find
        // the relation unserved.
        FBase.XiRelationServicePrevisionnelMatiereMEF->Creer({0, ACree, ARelation});
    }

private:
    TBaseViVur &FBase;
};

// A MEF of level 6e with an active relation, a mother with its daughter and a deactivated
// relation; a forecast class linked to the MEF.
struct VerificateursClassesPrev : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // Members are initialised in the order of declaration, so Base must stay above Service, which
    // dereferences it.
    TPtr<TFauxServiceServicesPrev> Service =
        InstallerServiceEssai<IServiceServicePrevisionnelVerifie, TFauxServiceServicesPrev>(*Base);
    uint32_t MEF = 0, Classe = 0, Active = 0, Mere = 0, Fille = 0, Desactivee = 0;
    int32_t Matieres = 0;

    void SetUp() override {
        TypeNiveau n;
        Base->XiNiveau->ValeursParDefautDe(n);
        n.Libelle = u"6e"_s;
        TypeMEF m;
        Base->XiMEF->ValeursParDefautDe(m);
        m.Formation = m.Libelle = u"6EME"_s;
        m.NumeroNiveau = Base->XiNiveau->Creer(n);
        MEF = Base->XiMEF->Creer(m);
        Classe = Base->XiClassePrev->Creer(TypeClassePrev{0, u"6A"_s, m.NumeroNiveau, true});
        Active = Relation();
        Mere = Relation();
        Fille = Relation(Mere);
        Base->XiRelationRelationsMatiereMEF->Creer({0, Mere, Fille});
        Desactivee = Relation(0, true);
    }
    uint32_t Relation(uint32_t AMere = 0, bool ADesactivee = false) {
        TypeMatiere s;
        Base->XiMatiere->ValeursParDefautDe(s);
        // The counter gives each subject its own code and label: SetUp makes M1 for Active, M2 for
        // Mere, M3 for Fille and M4 for Desactivee.
        s.Code = s.Libelle = u"M%1"_s.arg(++Matieres);
        TypeRelationMatiereMEF r;
        Base->XiRelationMatiereMEF->ValeursParDefautDe(r);
        r.NumeroMEF = MEF;
        r.NumeroMatiere = Base->XiMatiere->Creer(s);
        r.Desactivee = ADesactivee;
        const uint32_t n = Base->XiRelationMatiereMEF->Creer(r);
        r = Base->XiRelationMatiereMEF->GetExistant(n);
        // A relation without a mother names itself as its mother. Its number exists only after
        // Creer, hence the second write.
        r.NumeroRelationMere = AMere ? AMere : n;
        Base->XiRelationMatiereMEF->Modifier(n, r);
        return n;
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurRelationClassePrevMEF>(
            *Base, Base->XiRelationClassePrevMEF, ACorriger);
    }
};

TEST_F(VerificateursClassesPrev, UnServicePourChaqueRelationPrevueDuMEF) {
    const uint32_t lien = Base->XiRelationClassePrevMEF->Creer({0, Classe, MEF, 25});
    const QString test = Verifier(false);
    const QString attendu =
        u"\r\nAucun service de la classe prev n°%1 n'est rattaché à la RelationMatiereMef n°%2"_s;
    // The two messages are joined without a gap, so the report must name Active and then Fille
    // with nothing between them. Mere, created between the two, needs no service because its
    // daughter carries it.
    EXPECT_TRUE(test.contains(attendu.arg(Classe).arg(Active) + attendu.arg(Classe).arg(Fille)))
        << test.toStdString();
    // A run without correction may report but must not call the service.
    EXPECT_TRUE(Service->Relations.isEmpty());
    EXPECT_TRUE(Verifier(true).contains(
        u"Création service manquants pour la RelationClassePrevMef numéro %1"_s.arg(lien)));
    // Strict equality proves that each relation was asked for once and in order, and that neither
    // Mere nor Desactivee was asked for.
    EXPECT_EQ(Service->Relations, (QList<uint32_t>{Active, Fille}));
    EXPECT_EQ(Verifier(false), QString());
}

TEST_F(VerificateursClassesPrev, DesServicesQuiNeSeCreentPasLaissentLeLien) {
    const uint32_t lien = Base->XiRelationClassePrevMEF->Creer({0, Classe, MEF, 25});
    // The service still answers but creates nothing, so the verifier has to notice the failure
    // from the outcome. It must report it and keep the link, not delete it.
    Service->Inerte = true;
    EXPECT_TRUE(Verifier(true).contains(
        u"Correction impossible pour la RelationClassePrevMef numéro %1"_s.arg(lien)));
    EXPECT_TRUE(Base->XiRelationClassePrevMEF->Existe(lien));
}

TEST_F(VerificateursClassesPrev, ChaqueCorrecteurTrouveSonChamp) {
    const TPtr<TBaseEcoleEssai> &b = Base;
    const TCasCorrecteurs cas[] = {
        TAV_CAS_CORRECTEURS(b, RelationClassePrevMEF, 2),
        TAV_CAS_CORRECTEURS(b, RelationClassePrevPP, 2),
        TAV_CAS_CORRECTEURS(b, RelationEleveClassePrev, 3),
        TAV_CAS_CORRECTEURS(b, RelationIncompatibiliteEleveClassePrev, 3),
        TAV_CAS_CORRECTEURS(b, RelationClasseSimulation, 2),
        TAV_CAS_CORRECTEURS(b, RelationDisciplineStructurePRV, 2),
        TAV_CAS_CORRECTEURS(b, ProfesseurPrevisionnel, 4),
        TAV_CAS_CORRECTEURS(b, AlignementMatierePrevisionnel, 2),
        TAV_CAS_CORRECTEURS(b, AlignementPrevisionnel, 1),
        TAV_CAS_CORRECTEURS(b, ClassePrev, 1),
    };
    // EXPECT lets the loop go on after a mismatch, and Nom tells which table failed.
    for (const TCasCorrecteurs &c : cas) EXPECT_EQ(c.Retenus, c.Declares) << c.Nom;
}

} // namespace
