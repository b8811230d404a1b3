/*
 * Tests the verifiers that check and repair the forecast structure tables of a school base. A
 * typical test fills a fresh base with sound and broken rows, has VerifierTable report on them,
 * then runs it in correcting mode and compares the messages, the rows left and the calls received.
 * The fake services are registered as extensions of the base before a verifier runs; they write to
 * the same tables and note their calls in Appels. Several tests end with a further report that
 * must be empty, showing that the repair settled the data. The last two tests compare the declared
 * correctors and checks with fixed lists.
 */
#include "verify/previsionnel/VerificateursStructuresPrevisionnelles.h"

#include "verify/VerificationEssai.h"
#include "verify/contrats/ServicesArbreServicesPrevisionnels.h"
#include "verify/contrats/ServicesRelationMatiereMEFVerifiee.h"
#include "verify/previsionnel/EssaiPrevisionnel.h"
#include "verify/tables/DeclarationsVerificateurs.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/MEF.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/cours/Ponderation.h"
#include "school/cours/RelationDisciplineStructurePRV.h"
#include "school/cours/RelationSimulationMatiere.h"
#include "school/cours/RelationStructureServiceClassePrev.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/cours/StructureClassePrev.h"
#include "school/cours/StructurePRV.h"
#include "school/enseignements/RelationMatiereMEFGEP.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/familles/RelationRelationsMatiereMEF.h"
#include "school/familles/RelationStructureMatiereMEF.h"
#include "school/notation/Simulation.h"
#include "school/previsionnel/ClassePrev.h"
#include "school/previsionnel/RelationSimulationClassePrev.h"
#include "school/professeurs/RelationProfesseurPrevisionnel.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Fake service for the links between mother and daughter relations. It notes the request first and
// then changes the table, so a test can check both that the verifier went through the service and
// which rows are left afterwards.
class TFauxServiceLiensMereFille : public TObjetInterfacable,
                                   public IServiceRelationRelationsMatiereMEFVerifiee {
    TAV_INTERFACES(TFauxServiceLiensMereFille, TObjetInterfacable,
                   IServiceRelationRelationsMatiereMEFVerifiee)
public:
    // The base is kept as a reference and is not owned, so it must outlive the service.
    explicit TFauxServiceLiensMereFille(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    void Supprimer(uint32_t ALien) override {
        Appels << u"Supprimer %1"_s.arg(ALien);
        FBase.XiRelationRelationsMatiereMEF->SupprimerNumeros({ALien});
    }
    void Creer(uint32_t AMere, uint32_t AFille) override {
        Appels << u"Creer %1 %2"_s.arg(AMere).arg(AFille);
        // The fields go by position: a leading 0, then the mother, then the daughter. Both numbers
        // are uint32_t, so swapping them would compile and silently turn the link round.
        FBase.XiRelationRelationsMatiereMEF->Creer({0, AMere, AFille});
    }

private:
    TBaseViVur &FBase;
};

// The forecast structure service and its attachments over the tables: a deleted structure
// takes its lines and attachments with it.
class TFauxServiceStructurePRV : public TObjetInterfacable,
                                 public IServiceStructurePRVVerifiee,
                                 public IServiceRelationStructureMatiereMEFVerifiee {
    TAV_INTERFACES(TFauxServiceStructurePRV, TObjetInterfacable, IServiceStructurePRVVerifiee,
                   IServiceRelationStructureMatiereMEFVerifiee)
public:
    explicit TFauxServiceStructurePRV(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    void Supprimer(uint32_t AStructure) override {
        Appels << u"Supprimer %1"_s.arg(AStructure);
        // The lines and attachments are found through the structure's number and go before the
        // structure itself, so no row is left naming a structure that has already gone.
        FBase.XiRelationDisciplineStructurePRV->SupprimerNumeros(
            FBase.XiRelationDisciplineStructurePRV->RelationsDeStructure(AStructure));
        FBase.XiRelationStructureMatiereMEF->SupprimerNumeros(
            FBase.XiRelationStructureMatiereMEF->RelationsDeStructureMEF(AStructure));
        FBase.XiStructurePRV->SupprimerNumeros({AStructure});
    }
    // Notes one entry per link, not one per call: three links in ALiens leave three "Detacher"
    // entries, and an empty span leaves none. The option is ignored.
    TPtr<IResultat> DetacherStructuresTableau(std::span<const uint32_t> ALiens,
                                              TypeOptionOperationTableau) override {
        for (const uint32_t l : ALiens) {
            Appels << u"Detacher %1"_s.arg(l);
            FBase.XiRelationStructureMatiereMEF->SupprimerNumeros({l});
        }
        // The caller gets a null result, so nothing about the outcome is passed back this way;
        // tests look at the table and at Appels instead.
        return nullptr;
    }
    void Creer(uint32_t AStructure, uint32_t ARelation) override {
        // Noted as "Attacher" with the relation's number only. The structure is not part of the
        // entry, so a test that needs to know which structure was attached must read the table.
        Appels << u"Attacher %1"_s.arg(ARelation);
        FBase.XiRelationStructureMatiereMEF->Creer({0, AStructure, ARelation});
    }

private:
    TBaseViVur &FBase;
};

// Fake service for the lines of a forecast structure, one line per planned class or group. It
// works on the table directly, like the other fakes, so that a later verification sees the lines
// it made or deleted.
class TFauxServiceLignesStructurePRV : public TObjetInterfacable,
                                       public IServiceRelationDisciplineStructurePRVVerifiee {
    TAV_INTERFACES(TFauxServiceLignesStructurePRV, TObjetInterfacable,
                   IServiceRelationDisciplineStructurePRVVerifiee)
public:
    explicit TFauxServiceLignesStructurePRV(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    void Creer(uint32_t AStructure, uint32_t AIndice, uint32_t ADiscipline,
               TypeGenreStructure AGenre) override {
        // The entry holds the index and the genre as an integer, so "Creer 3 0" is the line of
        // index 3 of genre GS_Classe. The structure and the discipline are left out.
        Appels << u"Creer %1 %2"_s.arg(AIndice).arg(int32_t(AGenre));
        FBase.XiRelationDisciplineStructurePRV->Creer(
            {0, AStructure, AIndice, ADiscipline, AGenre});
    }
    void Supprimer(uint32_t ALigne) override {
        Appels << u"Supprimer %1"_s.arg(ALigne);
        FBase.XiRelationDisciplineStructurePRV->SupprimerNumeros({ALigne});
    }

private:
    TBaseViVur &FBase;
};

// One hour as a fraction of a day: two hours are 2/24, about 0.0833, and an hour and a half is
// 0.0625.
constexpr double KHeureStructures = 1.0 / 24;

// Common ground of these tests: a base with one MEF, one forecast class and one subject, plus
// builders that write rows straight to the tables. Because the builders bypass the services,
// Appels holds only what the verifiers asked for.
struct VerificateursStructuresPrevisionnelles : ::testing::Test {
    // Must stay the first member: members are initialised in the order of their declaration, and
    // the two services below dereference Base while they are installed. The reverse order of
    // destruction also releases their pointers before this one.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TPtr<TFauxServiceStructureClassePrev> Structures =
        InstallerServiceEssai<IServiceStructureClassePrevVerifiee, TFauxServiceStructureClassePrev>(
            *Base);
    TPtr<TFauxServiceLiensMereFille> Liens =
        InstallerServiceEssai<IServiceRelationRelationsMatiereMEFVerifiee,
                              TFauxServiceLiensMereFille>(*Base);
    uint32_t MEF = 0, Classe = 0, Matiere = 0;
    // Counts the subjects made so far and gives them distinct codes.
    int32_t Matieres = 0;

    void SetUp() override {
        const TFormationPrevisionnelleEssai f = CreerFormationPrevisionnelleEssai(*Base);
        MEF = f.MEF;
        Classe = f.Classe;
        // Made after the formation, so this subject is the fixture's own and no relation of the
        // MEF is created on it here.
        Matiere = NouvelleMatiere();
    }
    uint32_t NouvelleMatiere() {
        TypeMatiere s;
        Base->XiMatiere->ValeursParDefautDe(s);
        // The counter goes up before it is used, so the first subject is "M1" and the next "M2";
        // code and label are the same text.
        s.Code = s.Libelle = u"M%1"_s.arg(++Matieres);
        return Base->XiMatiere->Creer(s);
    }
    uint32_t RelationMatiereMEF(uint32_t AMere = 0, bool ADesactivee = false) {
        // The counter is handed over, not the Matiere field. AttachementsEtNiveau depends on the
        // relation's subject being different from Matiere.
        return CreerRelationMatiereMEFEssai(*Base, MEF, Matieres, AMere, ADesactivee);
    }
    // Creates a service of two hours for the fixture's class and subject. Two calls without
    // AModifier therefore give services that agree on all that a regrouping compares.
    uint32_t Service(const std::function<void(TypeServicePrevisionnel &)> &AModifier = {}) {
        TypeServicePrevisionnel s = Base->XiServicePrevisionnel->Defaut();
        s.NumeroClassePrev = Classe;
        s.NumeroMatiere = Matiere;
        s.DureeClasse = {2 * KHeureStructures};
        // Runs after the defaults so that a test can override them; an empty function is skipped.
        // A change to NumeroServicePere would not last, as it is overwritten below.
        if (AModifier) AModifier(s);
        const uint32_t n = Base->XiServicePrevisionnel->Creer(s);
        // The service is its own parent, and its number is known only once the row exists. Hence
        // the second step: read the stored row back, set the parent and write it again.
        s = Base->XiServicePrevisionnel->GetExistant(n);
        s.NumeroServicePere = n;
        Base->XiServicePrevisionnel->Modifier(n, s);
        return n;
    }
    // Creates a structure and links the given services to it in the order of the list. An empty
    // list gives a structure that serves nothing, which the verifier must remove.
    uint32_t Structure(TypeGenreDureePrev AGenre, uint32_t ANombre,
                       std::initializer_list<uint32_t> AServices) {
        TypeStructureClassePrev s;
        Base->XiStructureClassePrev->ValeursParDefautDe(s);
        s.GenreDuree = AGenre;
        s.NombreStructures = ANombre;
        const uint32_t n = Base->XiStructureClassePrev->Creer(s);
        for (const uint32_t service : AServices)
            Base->XiRelationStructureServiceClassePrev->Creer({0, n, service});
        return n;
    }
    // Runs the verifier in correcting mode and returns its report, so a test can check the
    // messages as well as the rows.
    QString CorrigerStructures() {
        return VerifierTable<TVerificateurStructureClassePrev>(*Base, Base->XiStructureClassePrev,
                                                               true);
    }
};

// A split structure is given two structures, another kind keeps its count; a structure
// serving nothing goes.
TEST_F(VerificateursStructuresPrevisionnelles, StructuresDeClassesPrev) {
    const uint32_t service = Service();
    // Three structures where a split one needs two, while the next row has the same count with
    // gdpClasse. Only the kind differs, so the pair shows that the rule depends on it.
    const uint32_t dedoublee = Structure(gdpDedoublee, 3, {service});
    const uint32_t classe = Structure(gdpClasse, 3, {service});
    const uint32_t seule = Structure(gdpClasse, 1, {});
    const QString test =
        VerifierTable<TVerificateurStructureClassePrev>(*Base, Base->XiStructureClassePrev, false);
    EXPECT_TRUE(test.contains(u"La structure dedoublée n'a pas 2 structures pour la "
                              "StructureClassePrev  numéro %1"_s.arg(dedoublee)));
    EXPECT_TRUE(test.contains(
        u"Aucun service prev associé à la StructureClassePrev numéro %1"_s.arg(seule)));
    // A run that only reports must not ask the service for anything.
    EXPECT_TRUE(Structures->Appels.isEmpty());

    const QString correction = CorrigerStructures();
    EXPECT_TRUE(correction.contains(
        u"Correction nb. strucures ded. pour la StructureClassePrev numéro %1"_s.arg(dedoublee)))
        << correction.toStdString();
    EXPECT_EQ(Base->XiStructureClassePrev->GetExistant(dedoublee).NombreStructures, 2u);
    EXPECT_EQ(Base->XiStructureClassePrev->GetExistant(classe).NombreStructures, 3u);
    EXPECT_FALSE(Base->XiStructureClassePrev->Existe(seule));
    // An empty report on the second pass proves that the correction left nothing for the verifier
    // to find, and that the untouched count of 3 is accepted.
    EXPECT_EQ(
        VerifierTable<TVerificateurStructureClassePrev>(*Base, Base->XiStructureClassePrev, false),
        QString());
}

// Services sharing a structure must be groupable for its kind of hours: equal hours (to the
// tolerance), subject, modality and weighting. The grouping is undone; a refusal is reported
// and the structure goes at the next correction.
TEST_F(VerificateursStructuresPrevisionnelles, RegroupementDeServices) {
    const uint32_t a = Service();
    // Two hours stretched by a factor of 1 + 1e-14, a gap of under 1e-15 day. An exact comparison
    // of doubles would refuse this group; the tolerance must let it pass.
    const uint32_t b = Service(
        [](TypeServicePrevisionnel &s) { s.DureeClasse = {2 * KHeureStructures * (1 + 1e-14)}; });
    const uint32_t saine = Structure(gdpClasse, 1, {a, b});
    // Same hours and subject as the first service, but no weighting, so weighting is the only
    // possible ground for refusing the group {a, c}.
    const uint32_t c = Service([](TypeServicePrevisionnel &s) { s.NumeroPonderation = 0; });
    // Three hours against two, 0.125 against about 0.083, far beyond the tolerance.
    const uint32_t d =
        Service([](TypeServicePrevisionnel &s) { s.DureeClasse = {3 * KHeureStructures}; });
    const uint32_t ponderation = Structure(gdpClasse, 1, {a, c});
    const uint32_t refusee = Structure(gdpClasse, 1, {a, d});
    // Guards the case above: if the default weighting were 0 too, a and c would agree and the
    // expected message would have no reason to appear.
    ASSERT_NE(Base->XiServicePrevisionnel->GetExistant(a).NumeroPonderation, 0u);
    const QString test =
        VerifierTable<TVerificateurStructureClassePrev>(*Base, Base->XiStructureClassePrev, false);
    const QString texte =
        u"Incohérence dans le regroupement pour la StructureClassePrev numéro %1"_s;
    EXPECT_FALSE(test.contains(texte.arg(saine))) << test.toStdString();
    EXPECT_TRUE(test.contains(texte.arg(ponderation))) << test.toStdString();
    EXPECT_TRUE(test.contains(texte.arg(refusee))) << test.toStdString();

    VerifierTable<TVerificateurStructureClassePrev>(*Base, Base->XiStructureClassePrev, true);
    // Undoing the group keeps the structure with its first service and drops only the one that
    // does not fit.
    EXPECT_EQ(Base->XiRelationStructureServiceClassePrev->ServicesDeStructure(ponderation),
              TCardinalDynArray{a});

    // Set only after the first correction, which thus ran with a service that accepts. The new
    // structure below is the one meant to meet the refusal.
    Structures->Refuser = true;
    const uint32_t autre = Structure(gdpClasse, 1, {a, d});
    // The report of this single call holds both the failed regrouping and the deletion that
    // follows from it.
    const QString correction = CorrigerStructures();
    EXPECT_TRUE(correction.contains(
        u"Echec de la correction du regroupement pour la StructureClassePrev numéro  %1"_s.arg(
            autre)))
        << correction.toStdString();
    EXPECT_TRUE(
        correction.contains(u"Suppression de la StructureClassePrev numéro %1"_s.arg(autre)));
    EXPECT_FALSE(Base->XiStructureClassePrev->Existe(autre));
}

// A link whose mother was lost is made again on the daughter's own mother; one naming
// another mother, or the daughter herself, goes.
TEST_F(VerificateursStructuresPrevisionnelles, LiensMereFille) {
    const uint32_t mere = RelationMatiereMEF();
    const uint32_t autreMere = RelationMatiereMEF();
    const uint32_t fille = RelationMatiereMEF(mere);
    const uint32_t perdue = RelationMatiereMEF();
    // The daughter's own row names mere, while her link will name perdue. That difference is what
    // lets the verifier find the right mother once perdue has gone.
    const uint32_t fillePerdue = RelationMatiereMEF(mere);
    const uint32_t sain = Base->XiRelationRelationsMatiereMEF->Creer({0, mere, fille});
    const uint32_t aRefaire = Base->XiRelationRelationsMatiereMEF->Creer({0, perdue, fillePerdue});
    const uint32_t fille2 = RelationMatiereMEF(mere);
    // Here the link's mother still exists but is not the one in the daughter's row. Unlike a lost
    // mother, this leads to deletion and not to a new link.
    const uint32_t autre = Base->XiRelationRelationsMatiereMEF->Creer({0, autreMere, fille2});
    const uint32_t elleMeme = RelationMatiereMEF();
    const uint32_t boucle = Base->XiRelationRelationsMatiereMEF->Creer({0, elleMeme, elleMeme});
    // Deleted directly in the table and only after the link was made, which leaves that link
    // pointing at a missing mother.
    Base->XiRelationMatiereMEF->SupprimerNumeros({perdue});

    const QString correction = VerifierTable<TVerificateurRelationRelationsMatiereMEF>(
        *Base, Base->XiRelationRelationsMatiereMEF, true);
    const TXiRelationRelationsMatiereMEF &liens = *Base->XiRelationRelationsMatiereMEF;
    EXPECT_TRUE(liens.Existe(sain));
    EXPECT_TRUE(correction.contains(
        u"Correction NumeroMatiereMere pour la RelationRelationsMatiereMEF %1"_s.arg(aRefaire)))
        << correction.toStdString();
    // The repair replaces the link instead of editing it, so the old number must have been given
    // to the service for deletion.
    EXPECT_TRUE(Liens->Appels.contains(u"Supprimer %1"_s.arg(aRefaire)));
    // The new link has a number the test cannot know beforehand, so it is looked up through the
    // daughter.
    EXPECT_EQ(liens.GetExistant(liens.RelationDeFille(fillePerdue)).NumeroRelationMere, mere);
    EXPECT_FALSE(liens.Existe(autre));
    EXPECT_TRUE(correction.contains(
        u"Suppression de la RelationRelationsMatiereMEF numéro %1"_s.arg(autre)));
    EXPECT_FALSE(liens.Existe(boucle));
    EXPECT_TRUE(correction.contains(u"NumeroRelationMere = NumeroRelationFille pour la "
                                    "RelationRelationsMatiereMEF numéro %1"_s.arg(boucle)));
    EXPECT_EQ(VerifierTable<TVerificateurRelationRelationsMatiereMEF>(
                  *Base, Base->XiRelationRelationsMatiereMEF, false),
              QString());
}

// A forecast structure of the MEF's level over R's subject and hours, attached to R.
struct StructuresPRV : VerificateursStructuresPrevisionnelles {
    // This member hides the Service() builder of the base fixture: in tests on StructuresPRV the
    // name means the fake. Structure() below hides its namesake in the same way.
    TPtr<TFauxServiceStructurePRV> Service;
    TPtr<TFauxServiceLignesStructurePRV> Lignes =
        InstallerServiceEssai<IServiceRelationDisciplineStructurePRVVerifiee,
                              TFauxServiceLignesStructurePRV>(*Base);
    uint32_t R = 0;
    void SetUp() override {
        // Must come first, since it creates the MEF that RelationMatiereMEF() needs below.
        VerificateursStructuresPrevisionnelles::SetUp();
        Service = Creer<TFauxServiceStructurePRV>(*Base);
        // One object answers for two interfaces and so is registered under both ids, which puts
        // deletions, detachments and attachments in a single log. Each static_cast picks the part
        // of the object that belongs to its id; a pointer to the wrong part would be called
        // through the wrong interface.
        for (const auto &[iid, i] :
             {std::pair{
                  IServiceStructurePRVVerifiee::IID,
                  TPtr<IInterface>(static_cast<IServiceStructurePRVVerifiee *>(Service.get()))},
              std::pair{IServiceRelationStructureMatiereMEFVerifiee::IID,
                        TPtr<IInterface>(static_cast<IServiceRelationStructureMatiereMEFVerifiee *>(
                            Service.get()))}})
            Base->DictionnaireExtensions().AjouterExtension(iid, i);
        R = RelationMatiereMEF();
        TypeRelationMatiereMEF r = Base->XiRelationMatiereMEF->GetExistant(R);
        // An hour and a half, 0.0625 day. Structure() copies this value, and AttachementsEtNiveau
        // moves away from it by small gaps.
        r.DureeClasseEtablissement = {1.5 * KHeureStructures};
        Base->XiRelationMatiereMEF->Modifier(R, r);
    }
    // Builds a structure that agrees with R in subject, hours and modality and with the MEF in
    // level. A test then breaks one thing through AModifier, or passes false to leave the
    // structure unattached.
    uint32_t Structure(const std::function<void(TypeStructurePRV &)> &AModifier = {},
                       bool AAttacher = true) {
        const TypeRelationMatiereMEF &r = Base->XiRelationMatiereMEF->GetExistant(R);
        TypeStructurePRV s = Base->XiStructurePRV->Defaut();
        s.NumeroNiveau = Base->XiMEF->GetExistant(MEF).NumeroNiveau;
        s.NumeroMatiere = s.NumeroSousMatiere = r.NumeroMatiere;
        s.NumeroPonderation = Base->XiPonderation->NumeroPonderationReservee();
        s.DureeMEF = r.DureeClasseEtablissement;
        s.GenreDuree = gdpClasse;
        s.Modalite = r.ModaliteDElection;
        if (AModifier) AModifier(s);
        const uint32_t n = Base->XiStructurePRV->Creer(s);
        // Written straight to the table and not through the fake, so Appels has no "Attacher"
        // entry from the set-up.
        if (AAttacher) Base->XiRelationStructureMatiereMEF->Creer({0, n, R});
        return n;
    }
    uint32_t Ligne(uint32_t AStructure, uint32_t AIndice, TypeGenreStructure AGenre) {
        return Base->XiRelationDisciplineStructurePRV->Creer({0, AStructure, AIndice, 0, AGenre});
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurStructurePRV>(*Base, Base->XiStructurePRV, ACorriger);
    }
};

// Baseline for the other tests: since an unmodified structure gives an empty report, a message
// seen elsewhere comes from what that test changed.
TEST_F(StructuresPRV, UneStructureSainePasse) {
    Structure();
    EXPECT_EQ(Verifier(false).toStdString(), "");
}

// Three classes planned and two lines of classes, no group and a line of groups: the third
// class line is made, the group line deleted; without any attached relation nothing can be
// made and the structure goes at the next correction.
TEST_F(StructuresPRV, UneLigneParClasseEtParGroupe) {
    const uint32_t s = Structure([](TypeStructurePRV &S) { S.NombreClasses = 3; });
    Ligne(s, 1, TypeGenreStructure::GS_Classe);
    Ligne(s, 2, TypeGenreStructure::GS_Classe);
    const uint32_t groupe = Ligne(s, 1, TypeGenreStructure::GS_Groupe);
    EXPECT_TRUE(Verifier(false).contains(u"Le nombre de Relations DisciplineStructurePRV n'est "
                                         "pas cohérent pour la StructurePRV numéro %1"_s.arg(s)));
    Verifier(true);
    EXPECT_EQ(Lignes->Appels, (QStringList{u"Creer 3 0"_s, u"Supprimer %1"_s.arg(groupe)}));
    EXPECT_EQ(Verifier(false).toStdString(), "");

    // Left unattached like the structure in AttacherLesRelationsQuiConviennent, but with one
    // planned class and gdpReduite. That one gets attached to R; this one has to go.
    const uint32_t seule = Structure(
        [](TypeStructurePRV &S) {
            S.NombreClasses = 1;
            S.GenreDuree = gdpReduite;
        },
        false);
    const QString correction = Verifier(true);
    EXPECT_FALSE(Base->XiStructurePRV->Existe(seule)) << correction.toStdString();
    EXPECT_TRUE(correction.contains(u"Suppression de la StructurePRV numéro %1"_s.arg(seule)));
}

// The attachments against the structure: hours equal to the tolerance, the subject and the
// sub-subject; a disagreeing attachment is detached. A structure of a level its subject's MEFs
// lack goes.
TEST_F(StructuresPRV, AttachementsEtNiveau) {
    struct TCas {
        // Gap in hours added to the 1.5 hours of R.
        double Ecart;
        bool Detache;
    };
    // The two gaps lie on either side of the tolerance: 1e-14 hour is rounding noise and must
    // pass, while 1e-4 hour, about 0.36 second, must be reported and lead to detachment.
    for (const TCas &c : {TCas{1e-14, false}, TCas{1e-4, true}}) {
        const uint32_t s = Structure(
            [&](TypeStructurePRV &S) { S.DureeMEF = {(1.5 + c.Ecart) * KHeureStructures}; });
        // Read before the correction, because a detached link can no longer be found through its
        // structure and relation.
        const uint32_t lien = Base->XiRelationStructureMatiereMEF->NumeroRelationStructure(s, R);
        const QString test = Verifier(false);
        EXPECT_EQ(
            test.contains(u"DureeMEF incohérente avec MatiereMef pour la structurePRV %1"_s.arg(s)),
            c.Detache)
            << c.Ecart;
        Verifier(true);
        EXPECT_EQ(Service->Appels.contains(u"Detacher %1"_s.arg(lien)), c.Detache) << c.Ecart;
    }
    // The subject changes but the attachment to R stays, so one structure breaks three rules at
    // once: subject, sub-subject and level. The level fails because no relation of the MEF is on
    // this subject.
    const uint32_t autreMatiere =
        Structure([&](TypeStructurePRV &S) { S.NumeroMatiere = S.NumeroSousMatiere = Matiere; });
    const QString test = Verifier(false);
    EXPECT_TRUE(test.contains(
        u"Matière incohérente avec MatiereMef pour la structurePRV %1"_s.arg(autreMatiere)));
    EXPECT_TRUE(test.contains(
        u"Sous-matière incohérente avec MatiereMef pour la structurePRV %1"_s.arg(autreMatiere)));
    EXPECT_TRUE(test.contains(
        u"Cohérence niveau incorrecte  pour la StructurePRV numéro %1"_s.arg(autreMatiere)));
    Verifier(true);
    EXPECT_FALSE(Base->XiStructurePRV->Existe(autreMatiere));
}

// A structure without attachment is attached to the relations of its level's MEFs that fit.
TEST_F(StructuresPRV, AttacherLesRelationsQuiConviennent) {
    const uint32_t s = Structure({}, false);
    // A second relation of the same MEF, but deactivated: it must not be taken as a candidate for
    // attachment.
    const uint32_t inactive = RelationMatiereMEF(0, true);
    EXPECT_TRUE(Verifier(false).contains(u"Aucune RelationMatiereMEF n'est attachée à la "
                                         "structure prévisionnelle numéro %1"_s.arg(s)));
    Verifier(true);
    EXPECT_TRUE(Service->Appels.contains(u"Attacher %1"_s.arg(R)));
    EXPECT_FALSE(Service->Appels.contains(u"Attacher %1"_s.arg(inactive)));
    EXPECT_EQ(Verifier(false).toStdString(), "");
}

// Checks the attachment table through its own verifier: of two attachments of one structure, only
// the one to a deactivated relation is removed. This fixture does not register
// TFauxServiceStructurePRV, so the removal does not pass through that fake.
TEST_F(VerificateursStructuresPrevisionnelles, StructureSurRelationDesactivee) {
    TypeStructurePRV s = Base->XiStructurePRV->Defaut();
    s.NumeroPonderation = Base->XiPonderation->NumeroPonderationReservee();
    s.NumeroMatiere = s.NumeroSousMatiere = Matiere;
    const uint32_t structure = Base->XiStructurePRV->Creer(s);
    const uint32_t active =
        Base->XiRelationStructureMatiereMEF->Creer({0, structure, RelationMatiereMEF()});
    const uint32_t desactivee =
        Base->XiRelationStructureMatiereMEF->Creer({0, structure, RelationMatiereMEF(0, true)});
    const QString correction = VerifierTable<TVerificateurRelationStructureMatiereMEF>(
        *Base, Base->XiRelationStructureMatiereMEF, true);
    EXPECT_TRUE(correction.contains(u"La RelationMatiereMEF n'est pas active pour la "
                                    "RelationStructureMatiereMEF numéro %1"_s.arg(desactivee)));
    EXPECT_TRUE(Base->XiRelationStructureMatiereMEF->Existe(active));
    EXPECT_FALSE(Base->XiRelationStructureMatiereMEF->Existe(desactivee));
}

// Compares, table by table, the correctors retained with those declared. The number given for each
// table is also the length of its list in the declaration test below, 5 for StructurePRV for
// instance, so a new corrector means changing both places.
TEST_F(VerificateursStructuresPrevisionnelles, ChaqueCorrecteurTrouveSonChamp) {
    const TPtr<TBaseEcoleEssai> &b = Base;
    const TCasCorrecteurs cas[] = {
        TAV_CAS_CORRECTEURS(b, StructurePRV, 5),
        TAV_CAS_CORRECTEURS(b, StructureClassePrev, 1),
        TAV_CAS_CORRECTEURS(b, RelationStructureMatiereMEF, 2),
        TAV_CAS_CORRECTEURS(b, RelationRelationsMatiereMEF, 1),
        TAV_CAS_CORRECTEURS(b, RelationMatiereMEFGEP, 2),
        TAV_CAS_CORRECTEURS(b, RelationSimulationClassePrev, 2),
        TAV_CAS_CORRECTEURS(b, RelationSimulationMatiere, 2),
        TAV_CAS_CORRECTEURS(b, Simulation, 1),
        TAV_CAS_CORRECTEURS(b, RelationProfesseurPrevisionnel, 2),
    };
    for (const TCasCorrecteurs &c : cas) EXPECT_EQ(c.Retenus, c.Declares) << c.Nom;
}

// The correctors, their values and the checks in their order.
TEST(DeclarationsVerificateurs, StructuresPrevisionnelles) {
    // The base is needed to build the expected list too: the number of the reserved weighting is
    // asked of it and not written as a constant.
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    constexpr auto S = TGenreCorrecteur::Suppression;
    constexpr auto M = TGenreCorrecteur::Modification;
    // Each entry gives the declaration, the table's name, the fields with their kind of corrector
    // and the names of the checks. A third element in a field is its value; an empty last list
    // means that the table has correctors but no further check.
    const TDeclarationVerificateur lignes[] = {
        {TAV_DECLARATION(StructurePRV),
         u"TXiStructurePRV",
         {{u"NumeroNiveau", M},
          {u"NumeroMatiere", S},
          {u"NumeroSousMatiere", M, 0xFFFFFFF0},
          {u"NumeroDiscipline", M},
          {u"NumeroPonderation", M, base->XiPonderation->NumeroPonderationReservee()}},
         {u"TVerificateurCoherenceNiveauDeStructurePRV"_s,
          u"TVerificateurCoherenceRelationsDisciplineDeStructurePRV"_s,
          u"TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle"_s,
          u"TVerificateurCoherenceDureeDeStructurePRV"_s,
          u"TVerificateurMatiereDeStrcuturePrevisionnelle"_s,
          u"TVerificateurSousMatiereDeStrcuturePrevisionnelle"_s}},
        {TAV_DECLARATION(StructureClassePrev),
         u"TXiStructureClassePrev",
         {{u"NumeroDiscipline", M}},
         {u"TVerificateurServiceStructureClassePrev"_s,
          u"TVerificateurNbStructuresDedStructureClassePrev"_s,
          u"TVerificateurRegroupementStructureClassePrev"_s}},
        {TAV_DECLARATION(RelationStructureMatiereMEF),
         u"TXiRelationStructureMatiereMEF",
         {{u"NumeroStructure", S}, {u"NumeroRelationMatiereMEF", S}},
         {u"TVerificateurActivationRelationMatiereMEFDeRelationStructureMatiereMEF"_s}},
        {TAV_DECLARATION(RelationRelationsMatiereMEF),
         u"TXiRelationRelationsMatiereMEF",
         {{u"NumeroRelationFille", S}},
         {u"TVerificateurRelationMereDeRelationRelationsMatiereMEF_Specifique"_s,
          u"TVerificateurRelationsMereEtFilleDeRelationRelationsMatiereMEF"_s}},
        {TAV_DECLARATION(RelationMatiereMEFGEP),
         u"TXiRelationMatiereMEFGEP",
         {{u"NumeroMatiereGEP", S}, {u"NumeroMEFGEP", S}},
         {}},
        {TAV_DECLARATION(RelationSimulationClassePrev),
         u"TXiRelationSimulationClassePrev",
         {{u"NumeroSimulation", S}, {u"NumeroClassePrev", S}},
         {}},
        {TAV_DECLARATION(RelationSimulationMatiere),
         u"TXiRelationSimulationMatiere",
         {{u"NumeroSimulation", S}, {u"NumeroMatiere", S}},
         {}},
        {TAV_DECLARATION(Simulation), u"TXiSimulation", {{u"NumeroProfesseur", S}}, {}},
        {TAV_DECLARATION(RelationProfesseurPrevisionnel),
         u"TXiRelationProfesseurPrevisionnel",
         {{u"NumeroPere", S}, {u"NumeroFils", S}},
         {}},
    };
    // The differences come back as a list of texts, so a failure prints what differs along with
    // the name of the table concerned.
    for (const TDeclarationVerificateur &ligne : lignes)
        EXPECT_EQ(EcartsDeclaration(*base, ligne), QStringList()) << ligne.Nom;
}

} // namespace
