/*
 * Relations between a subject and a MEF are put in faulty states, reported by a test run, repaired
 * by a correcting run, and tested again until nothing is reported. The faults concern mothers and
 * daughters, durations, and links to structures and forecast services. The fixture makes one MEF
 * and gives each relation a subject of its own. Two fake objects apply the repairs directly to the
 * tables; they are installed on demand through AvecServices, which must come before a run that is
 * expected to change rows. A mother is recorded twice, as a number in the daughter and as a
 * separate link row, and several tests rely on the two disagreeing.
 */
#include "verify/familles/VerificateurRelationMatiereMEF.h"

#include "verify/VerificationEssai.h"
#include "verify/contrats/ServicesRelationMatiereMEFVerifiee.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/MEF.h"
#include "school/classes/Niveau.h"
#include "school/cours/Matiere.h"
#include "school/cours/Ponderation.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/cours/StructurePRV.h"
#include "school/familles/RelationMatiereMEF.h"
#include "school/familles/RelationRelationsMatiereMEF.h"
#include "school/familles/RelationServicePrevisionnelMatiereMEF.h"
#include "school/familles/RelationStructureMatiereMEF.h"
#include "school/previsionnel/ClassePrev.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// Durations are held in days, so an hour is 1/24: Relation(2) stores about 0.083.
constexpr double KHeure = 1.0 / 24;

// The four services on the tables themselves; a forecast service's deletion takes its links.
class TFauxServicesMatiereMEF : public TObjetInterfacable,
                                public IServiceRelationMatiereMEFVerifiee,
                                public IServiceRelationStructureMatiereMEFVerifiee,
                                public IServiceServicePrevisionnelVerifie {
    TAV_INTERFACES(TFauxServicesMatiereMEF, TObjetInterfacable, IServiceRelationMatiereMEFVerifiee,
                   IServiceRelationStructureMatiereMEFVerifiee, IServiceServicePrevisionnelVerifie)
public:
    explicit TFauxServicesMatiereMEF(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;

    // Not noted in Appels, so mother repairs never show up where a test compares the whole list of
    // calls.
    void ModifierRelationMere(uint32_t ARelation, uint32_t AMere) override {
        Changer(ARelation, [&](TypeRelationMatiereMEF &R) { R.NumeroRelationMere = AMere; });
    }
    void Supprimer(uint32_t ARelation) override {
        Appels << u"Supprimer %1"_s.arg(ARelation);
        FBase.XiRelationMatiereMEF->SupprimerNumeros({ARelation});
    }
// Each use defines one override that notes the field's name and writes that field. With
// DureeMinimum it gives ModifierDureeMinimum, which appends "DureeMinimum" and sets
// R.DureeMinimum.
#define TAV_FAUSSE_DUREE(CHAMP)                                                                    \
    void Modifier##CHAMP(uint32_t ARelation, TypeDuree ADuree) override {                          \
        Appels << u"" #CHAMP ""_s;                                                                 \
        Changer(ARelation, [&](TypeRelationMatiereMEF &R) { R.CHAMP = ADuree; });                  \
    }
    TAV_FAUSSE_DUREE(DureeMinimum)
    TAV_FAUSSE_DUREE(DureeMaximum)
    TAV_FAUSSE_DUREE(DureeDedoublee)
    TAV_FAUSSE_DUREE(DureeClasseEtablissement)
    TAV_FAUSSE_DUREE(DureeDedoubleeEtablissement)
    TAV_FAUSSE_DUREE(DureeReduiteEtablissement)
#undef TAV_FAUSSE_DUREE
    void CreerSiNecessaireStructurePRVPourDureesDuGenre(uint32_t ARelation,
                                                        TypeGenresDureePrev AGenres) override {
        // The note ends in 1 when the full set of genres is asked for and in 0 otherwise. The
        // first structure of the table is then attached, whatever the genres, so the table must
        // already hold one.
        Appels << u"Structures %1"_s.arg(AGenres == TypeGenresDureePrev::Plein());
        FBase.XiRelationStructureMatiereMEF->Creer(TypeRelationStructureMatiereMEF{
            0, FBase.XiStructurePRV->TousLesNumeros().first(), ARelation});
    }
    TPtr<IResultat> DetacherStructuresTableau(std::span<const uint32_t> ARelations,
                                              TypeOptionOperationTableau) override {
        // The numbers received are used as rows of the structure link table, not as MEF relations,
        // despite the parameter's name.
        for (const uint32_t n : ARelations)
            FBase.XiRelationStructureMatiereMEF->SupprimerNumeros({n});
        return nullptr;
    }
    void Creer(uint32_t AStructure, uint32_t ARelation) override {
        FBase.XiRelationStructureMatiereMEF->Creer({0, AStructure, ARelation});
    }
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> AServices,
                                     TypeOptionOperationTableau) override {
        // Only the links of each service are deleted; the forecast service itself stays in its
        // table. Every link of the service goes, whichever relation it leads to.
        auto &liens = *FBase.XiRelationServicePrevisionnelMatiereMEF;
        for (const uint32_t s : AServices)
            for (const uint32_t l : liens.RelationsDeServicePrev(s)) liens.SupprimerNumeros({l});
        return nullptr;
    }
    void CreerSelonRelationMatiereMEFPourClassePrev(uint32_t, uint32_t, bool,
                                                    uint32_t &ACree) override {
        // Creates nothing and reports 0 as the number created.
        ACree = 0;
    }

private:
    TBaseViVur &FBase;
    // Works on a copy and hands it to Modifier, so the change passes through the table instead of
    // being made in its stored row.
    template <class F> void Changer(uint32_t ARelation, F AChanger) {
        TypeRelationMatiereMEF r = FBase.XiRelationMatiereMEF->GetExistant(ARelation);
        AChanger(r);
        FBase.XiRelationMatiereMEF->Modifier(ARelation, r);
    }
};

// The link service's deletion, apart: its operation's name is the relation service's too.
class TFauxServiceLiensMereFille : public TObjetInterfacable,
                                   public IServiceRelationRelationsMatiereMEFVerifiee {
    TAV_INTERFACES(TFauxServiceLiensMereFille, TObjetInterfacable,
                   IServiceRelationRelationsMatiereMEFVerifiee)
public:
    explicit TFauxServiceLiensMereFille(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    void Supprimer(uint32_t ALien) override {
        FBase.XiRelationRelationsMatiereMEF->SupprimerNumeros({ALien});
    }
    // Has the same signature as the structure service's Creer but other arguments: a mother and a
    // daughter. In a single class one override would have to serve both.
    void Creer(uint32_t AMere, uint32_t AFille) override {
        FBase.XiRelationRelationsMatiereMEF->Creer({0, AMere, AFille});
    }

private:
    TBaseViVur &FBase;
};

struct VerificateurRelationMatiereMEF : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    // This reference and the next are bound to tables of Base, so they must be declared after it.
    TXiRelationMatiereMEF &Relations = *Base->XiRelationMatiereMEF;
    TXiRelationRelationsMatiereMEF &Liens = *Base->XiRelationRelationsMatiereMEF;
    TPtr<TFauxServicesMatiereMEF> Services;
    // MEF is filled by SetUp; Structure stays 0 except in the test that creates one.
    uint32_t MEF = 0, Structure = 0;
    // Counts the subjects created, which gives them the distinct codes M1, M2 and so on.
    int32_t Matieres = 0;

    void SetUp() override {
        TypeNiveau n;
        Base->XiNiveau->ValeursParDefautDe(n);
        n.Libelle = u"6e"_s;
        TypeMEF m;
        Base->XiMEF->ValeursParDefautDe(m);
        m.Formation = m.Libelle = u"6EME"_s;
        // The level is created first because the MEF stores its number.
        m.NumeroNiveau = Base->XiNiveau->Creer(n);
        MEF = Base->XiMEF->Creer(m);
    }
    // Not called from SetUp, so that one test can run without any service.
    void AvecServices() { Services = InstallerServicesEssai(); }
    TPtr<TFauxServicesMatiereMEF> InstallerServicesEssai() {
        // One object answers for three interfaces. The helper registers it under the first, and
        // the loop adds it under the other two identifiers. Each static_cast is needed because
        // every interface is a separate base with its own address inside the object.
        auto s = InstallerServiceEssai<IServiceRelationMatiereMEFVerifiee, TFauxServicesMatiereMEF>(
            *Base);
        for (const auto &[iid, i] :
             {std::pair{IServiceRelationStructureMatiereMEFVerifiee::IID,
                        TPtr<IInterface>(
                            static_cast<IServiceRelationStructureMatiereMEFVerifiee *>(s.get()))},
              std::pair{
                  IServiceServicePrevisionnelVerifie::IID,
                  TPtr<IInterface>(static_cast<IServiceServicePrevisionnelVerifie *>(s.get()))}})
            Base->DictionnaireExtensions().AjouterExtension(iid, i);
        InstallerServiceEssai<IServiceRelationRelationsMatiereMEFVerifiee,
                              TFauxServiceLiensMereFille>(*Base);
        return s;
    }
    // A relation of its own subject, with AHeures of whole-class hours; its own mother
    // unless AMere is given.
    uint32_t Relation(double AHeures = 0, uint32_t AMere = 0,
                      const std::function<void(TypeRelationMatiereMEF &)> &AModifier = {}) {
        TypeMatiere s;
        Base->XiMatiere->ValeursParDefautDe(s);
        s.Code = s.Libelle = u"M%1"_s.arg(++Matieres);
        TypeRelationMatiereMEF r;
        Relations.ValeursParDefautDe(r);
        r.NumeroMEF = MEF;
        r.NumeroMatiere = Base->XiMatiere->Creer(s);
        r.DureeClasseEtablissement.Valeur = AHeures * KHeure;
        r.NumeroRelationMere = AMere;
        // Runs after the default fields are set and before creation, so a test can override any of
        // them. The mother number is the exception when AMere is 0, as it is rewritten below.
        if (AModifier) AModifier(r);
        const uint32_t n = Relations.Creer(r);
        // A relation that is its own mother needs its own number, known only after creation. It is
        // created with 0, then read back and rewritten.
        if (AMere == 0) {
            r = Relations.GetExistant(n);
            r.NumeroRelationMere = n;
            Relations.Modifier(n, r);
        }
        return n;
    }
    // Adds only the link row. The daughter's own mother number is untouched, so a coherent pair
    // needs both Relation(0, mere) and Lier.
    uint32_t Lier(uint32_t AMere, uint32_t AFille) {
        return Liens.Creer(TypeRelationRelationsMatiereMEF{0, AMere, AFille});
    }
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurRelationMatiereMEF>(*Base, &Relations, ACorriger);
    }
    uint32_t Mere(uint32_t ARelation) const {
        return Relations.GetExistant(ARelation).NumeroRelationMere;
    }
};

TEST_F(VerificateurRelationMatiereMEF, MeresEtFilles) {
    AvecServices();
    // A coherent pair, with both the number and the link, which must come through unchanged.
    const uint32_t mere = Relation(), fille = Relation(0, mere);
    Lier(mere, fille);
    // A daughter whose link was lost.
    const uint32_t sansLien = Relation(0, mere);
    // A daughter that has a daughter of its own, and its stale link.
    const uint32_t intermediaire = Relation(0, mere), petiteFille = Relation(0, intermediaire);
    const uint32_t lienIntermediaire = Lier(mere, intermediaire);
    Lier(intermediaire, petiteFille);
    const QString test = Verifier(false);
    EXPECT_TRUE(test.contains(u"RelationMatiereMEF ni mère ni fille numéro %1"_s.arg(sansLien)))
        << test.toStdString();
    EXPECT_TRUE(test.contains(
        u"RelationMatiereMEF avec filles et non mère pour la RelationMatiereMEF numéro %1"_s.arg(
            intermediaire)));
    // The report writes a row's number between two ">" signs, so this finds messages about that
    // row without matching the same digits elsewhere.
    for (const uint32_t n : {mere, fille, petiteFille})
        EXPECT_FALSE(test.contains(u">%1>"_s.arg(n))) << n;
    const QString correction = Verifier(true);
    EXPECT_TRUE(correction.contains(
        u"Correction RelationMere pour la RelationMatiereMEF numéro %1"_s.arg(sansLien)));
    // Without a link to confirm the mother, the relation becomes its own mother; the link is not
    // recreated.
    EXPECT_EQ(Mere(sansLien), sansLien);
    EXPECT_EQ(Mere(intermediaire), intermediaire);
    // The chain is cut above the middle relation: its link to the old mother goes, while its
    // daughter stays attached to it.
    EXPECT_FALSE(Liens.Existe(lienIntermediaire));
    EXPECT_EQ(Mere(fille), mere);
    EXPECT_EQ(Mere(petiteFille), intermediaire);
    EXPECT_EQ(Verifier(false), QString());
}

TEST_F(VerificateurRelationMatiereMEF, MereDisparue) {
    AvecServices();
    const uint32_t mere = Relation(), fille = Relation(0, mere), orpheline = Relation(0, mere);
    Lier(mere, fille);
    const uint32_t autre = Relation();
    // The link names autre while the relation's own number names another mother. This is the
    // mother that the repair should find.
    Lier(autre, orpheline);
    // The lost mother of the daughter with a link is the link's; without a link, itself.
    const uint32_t perdue = Relation(), seule = Relation(0, perdue);
    TypeRelationMatiereMEF r = Relations.GetExistant(orpheline);
    r.NumeroRelationMere = perdue;
    Relations.Modifier(orpheline, r);
    // The relation is deleted directly in its table, which leaves both orpheline and seule naming
    // a mother that no longer exists.
    Relations.SupprimerNumeros({perdue});
    CorrigerTableEntiere<TVerificateurRelationMatiereMEF>(*Base, &Relations);
    EXPECT_EQ(Mere(orpheline), autre);
    EXPECT_EQ(Mere(seule), seule);
    EXPECT_EQ(Verifier(false), QString());
}

TEST_F(VerificateurRelationMatiereMEF, DureesSuspectes) {
    AvecServices();
    // Shows the accepted side of the limits: 0 and 9.99 pass, while the next relation's -1/24 and
    // 12 do not.
    const uint32_t saine = Relation(0, 0, [](TypeRelationMatiereMEF &R) {
        R.DureeMinimum.Valeur = 0;
        R.DureeMaximum.Valeur = 9.99;
    });
    const uint32_t faussee = Relation(0, 0, [](TypeRelationMatiereMEF &R) {
        R.DureeMinimum.Valeur = -KHeure;
        R.DureeMaximum.Valeur = 12;
        // A valid duration among faulty ones, to show that the repair works field by field and
        // does not reset the whole row.
        R.DureeDedoublee.Valeur = 2 * KHeure;
    });
    const uint32_t indefinie = Relation(0, 0, [](TypeRelationMatiereMEF &R) {
        // NaN fails every ordered comparison, so a check written only as "too small or too large"
        // would let it through.
        R.DureeReduiteEtablissement.Valeur = std::numeric_limits<double>::quiet_NaN();
    });
    const QString test = Verifier(false);
    for (const uint32_t n : {faussee, indefinie})
        EXPECT_TRUE(test.contains(
            u"Au moins une durée suspecte incorrecte pour la relationMatiereMEF numéro %1"_s.arg(
                n)))
            << n;
    EXPECT_FALSE(test.contains(u">%1>"_s.arg(saine)));
    Verifier(true);
    // Only the faulty durations are written, each to 0.
    EXPECT_EQ(Services->Appels,
              (QStringList{u"DureeMinimum"_s, u"DureeMaximum"_s, u"DureeReduiteEtablissement"_s}));
    const TypeRelationMatiereMEF &f = Relations.GetExistant(faussee);
    EXPECT_EQ(f.DureeMinimum.Valeur, 0);
    EXPECT_EQ(f.DureeMaximum.Valeur, 0);
    EXPECT_EQ(f.DureeDedoublee.Valeur, 2 * KHeure);
    EXPECT_EQ(Relations.GetExistant(indefinie).DureeReduiteEtablissement.Valeur, 0);
    EXPECT_EQ(Verifier(false), QString());
}

TEST_F(VerificateurRelationMatiereMEF, StructuresEtServicesPrevisionnels) {
    AvecServices();
    auto &structures = *Base->XiRelationStructureMatiereMEF;
    auto &services = *Base->XiRelationServicePrevisionnelMatiereMEF;
    TypeStructurePRV prv{};
    TypeMatiere m;
    Base->XiMatiere->ValeursParDefautDe(m);
    m.Code = m.Libelle = u"PRV"_s;
    prv.NumeroMatiere = prv.NumeroSousMatiere = Base->XiMatiere->Creer(m);
    prv.NumeroPonderation = Base->XiPonderation->NumeroPonderationReservee();
    // This is the structure that the fake service attaches when it takes the first of the table.
    Structure = Base->XiStructurePRV->Creer(prv);
    const uint32_t classePrev = Base->XiClassePrev->Creer(
        TypeClassePrev{0, u"6A"_s, Base->XiMEF->GetExistant(MEF).NumeroNiveau, true});
    // Creates a new forecast service at each call. It is its own father, and since that needs its
    // number, the row is created first and rewritten afterwards.
    const auto servicePrev = [&] {
        TypeServicePrevisionnel sp = Base->XiServicePrevisionnel->Defaut();
        sp.NumeroMatiere = prv.NumeroMatiere;
        sp.NumeroClassePrev = classePrev;
        const uint32_t n = Base->XiServicePrevisionnel->Creer(sp);
        sp = Base->XiServicePrevisionnel->GetExistant(n);
        sp.NumeroServicePere = n;
        Base->XiServicePrevisionnel->Modifier(n, sp);
        return n;
    };
    // Has two hours and no structure, so one must be attached.
    const uint32_t attachable = Relation(2);
    // The opposite fault: a deactivated relation that still has a structure and a service, and
    // must lose both.
    const uint32_t desactivee =
        Relation(2, 0, [](TypeRelationMatiereMEF &R) { R.Desactivee = true; });
    const uint32_t structureDesactivee = structures.Creer({0, Structure, desactivee});
    const uint32_t serviceDesactivee = services.Creer({0, servicePrev(), desactivee});
    // A mother with a daughter takes neither structures nor services.
    const uint32_t mere = Relation(2), fille = Relation(2, mere);
    Lier(mere, fille);
    structures.Creer({0, Structure, fille});
    // Mother and daughter get separate forecast services. The fake deletes every link of a
    // service, so a shared one would take the daughter's sound link away with the mother's.
    const uint32_t serviceMere = services.Creer({0, servicePrev(), mere});
    const uint32_t serviceFille = services.Creer({0, servicePrev(), fille});
    const QString test = Verifier(false);
    EXPECT_TRUE(test.contains(u"Incohérence, RelationMatiereMEF sans RelationsStructureMatiereMEF "
                              u"pour la RelationMatiereMEF numéro %1"_s.arg(attachable)));
    EXPECT_TRUE(test.contains(u"Incohérence, RelationMatiereMEF avec RelationsStructureMatiereMEF "
                              u"pour la RelationMatiereMEF numéro %1"_s.arg(desactivee)));
    for (const uint32_t n : {desactivee, mere})
        EXPECT_TRUE(
            test.contains(u"Incohérence, RelationMatiereMEF avec RelationsServiceMatiereMEF "
                          u"(et servicePrev) pour la RelationMatiereMEF numéro %1"_s.arg(n)))
            << n;
    // The daughter has hours, a structure and a service, which is a complete state, so nothing is
    // reported.
    EXPECT_FALSE(test.contains(u">%1>"_s.arg(fille)));
    Verifier(true);
    // The 1 shows that structures were asked for with the full set of genres.
    EXPECT_TRUE(Services->Appels.contains(u"Structures 1"_s));
    EXPECT_FALSE(structures.RelationsDeRelationMatiereMEF(attachable).isEmpty());
    EXPECT_FALSE(structures.Existe(structureDesactivee));
    EXPECT_FALSE(services.Existe(serviceDesactivee));
    EXPECT_FALSE(services.Existe(serviceMere));
    EXPECT_TRUE(services.Existe(serviceFille));
    EXPECT_EQ(Verifier(false), QString());
}

// AvecServices is not called here: the correcting run must name the absent service and leave the
// unlinked daughter as it was.
TEST_F(VerificateurRelationMatiereMEF, SansServiceRienNeChange) {
    const uint32_t mere = Relation(), sansLien = Relation(0, mere);
    EXPECT_TRUE(Verifier(true).contains(u"Service IServiceRelationMatiereMEFVerifiee absent"));
    EXPECT_EQ(Mere(sansLien), mere);
}

} // namespace
