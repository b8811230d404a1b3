#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "calc/FauxServicesCours.h"
#include "school/BaseEcoleEssai.h"

#include "school/classes/Salle.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/RelationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/SaisiePrecision.h"

#include "data/verification/ErreursVerification.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The messages the reading of ABase at AVersion wrote under the list's node.
QStringList MessagesDesPatchs(TBaseEcoleEssai &ABase, const TypeVersion &AVersion) {
    const auto liste = Creer<TListePatcheursNetBaseDizudo>(&ABase, AVersion, PKV_DIZUDO, FRANCE,
                                                           TypeVersion{2017, 0, 2, 10}, FRANCE);
    TPtr<IErreur> e;
    liste->Appliquer(e, false);
    QStringList r;
    if (!e) return r;
    for (const auto &noeud : e->GetResultatsFils())
        for (const auto &m : noeud->GetResultatsFils()) r << m->GetMessage();
    return r;
}

uint32_t Cours(TBaseEcoleEssai &ABase, TypeParenteCours AParente, TypeModeRepartition AMode,
               TypeModeRepartition AModeReel, uint32_t APere = 0) {
    TypeCours c;
    ABase.XiCours->ValeursParDefautDe(c);
    c.Duree = 1;
    c.Parente = AParente;
    c.NumeroCoursPere = APere;
    c.ModeRepartition = AMode;
    c.ModeRepartitionReel = AModeReel;
    return ABase.XiCours->Creer(c);
}

void Lier(TBaseEcoleEssai &ABase, uint32_t APere, uint32_t AFils) {
    ASSERT_NE(ABase.XiRelationCours->Creer(TypeRelationCours{0, APere, AFils}), 0u);
}

// CorrigerModeRepartitionCoursSimples [6] runs whatever the version: a simple course with
// either mode set loses both; parent and child courses keep theirs.
TEST(PatchsCours, ModesDeRepartitionDesCoursSimples6) {
    using M = TypeModeRepartition;
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    const uint32_t mode = Cours(*base, CoursSimple, M::Simple, M::Aucun);
    const uint32_t reel = Cours(*base, CoursSimple, M::Aucun, M::Alterne);
    const uint32_t sain = Cours(*base, CoursSimple, M::Aucun, M::Aucun);
    const uint32_t pere = Cours(*base, CoursPere, M::Simple, M::Simple);
    const uint32_t fils = Cours(*base, CoursFils, M::Alterne, M::Alterne, pere);
    Lier(*base, pere, fils);

    const QStringList messages = MessagesDesPatchs(*base, TypeVersion{2018});
    EXPECT_EQ(messages,
              (QStringList{u"Mode répartition incorrect sur cours simple %1"_s.arg(mode),
                           u"Mode répartition incorrect sur cours simple %1"_s.arg(reel)}));
    for (const uint32_t c : {mode, reel, sain}) {
        EXPECT_EQ(base->XiCours->GetExistant(c).ModeRepartition, M::Aucun) << c;
        EXPECT_EQ(base->XiCours->GetExistant(c).ModeRepartitionReel, M::Aucun) << c;
    }
    EXPECT_EQ(base->XiCours->GetExistant(pere).ModeRepartitionReel, M::Simple);
    EXPECT_EQ(base->XiCours->GetExistant(fils).ModeRepartition, M::Alterne);
    // Repaired: a second reading finds nothing.
    EXPECT_TRUE(MessagesDesPatchs(*base, TypeVersion{2018}).isEmpty());
}

// ViderDomaineAlternanceVide [2] runs for files older than the program: the empty
// alternation's domain is emptied, a missing one is reported, a sound one gives nothing.
TEST(PatchsCours, DomaineDeLAlternanceVide2) {
    const TypeVersion ancienne{2017, 0, 1};
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TXiAlternance &alternances = *base->XiAlternance;
    const uint32_t vide = alternances.NumeroAlternancePredefinie(OCA_Vide);
    ASSERT_NE(vide, 0u);
    EXPECT_TRUE(MessagesDesPatchs(*base, ancienne).isEmpty());

    TypeAlternance a = alternances.GetExistant(vide);
    a.DomaineAlternance = TypeDomaine::FromArray({3});
    alternances.Modifier(vide, a);
    // At the program's version the patch is not chosen.
    EXPECT_TRUE(MessagesDesPatchs(*base, TypeVersion{2017, 0, 2, 10}).isEmpty());
    EXPECT_FALSE(alternances.GetExistant(vide).DomaineAlternance.EstVide());
    EXPECT_EQ(MessagesDesPatchs(*base, ancienne),
              QStringList{u"Domaine non vide dans AlternanceVide"_s});
    EXPECT_TRUE(alternances.GetExistant(vide).DomaineAlternance.EstVide());

    alternances.SetNumeroAlternancePredefinie(OCA_Vide, 0);
    EXPECT_EQ(MessagesDesPatchs(*base, ancienne), QStringList{u"AlternanceVide inexistante"_s});
}

// Deletes the course from the table, refuses the ones of Refuses, raises for Levees.
class TFauxServiceCours : public TFauxServicesCours {
public:
    explicit TFauxServiceCours(TBaseEcoleEssai &ABase) : TFauxServicesCours(ABase), FBase(ABase) {}
    TCardinalDynArray Refuses, Levees, Supprimes;
    TypeRefus SupprimerUnique(const TypeDateEffet &, uint32_t ACours,
                              const TypeOptionsSuppressionCours &) override {
        if (Levees.contains(ACours)) throw EErreurAnormale(u"panne"_s);
        if (Refuses.contains(ACours)) return TypeRefus{CODE_REFUS_COURS_CLOTURE};
        Supprimes.append(ACours);
        FBase.XiCours->SupprimerNumeros(TCardinalDynArray{ACours});
        return {};
    }

private:
    TBaseEcoleEssai &FBase;
};

void Installer(TBaseEcoleEssai &ABase, const TPtr<TFauxServiceCours> &AService) {
    ABase.DictionnaireExtensions().AjouterExtension(
        IServiceCours::IID, TPtr<IInterface>(static_cast<IServiceCours *>(AService.get())));
}

uint32_t CoursDeStatut(TBaseEcoleEssai &ABase, TypeStatutCours AStatut) {
    TypeCours c;
    ABase.XiCours->ValeursParDefautDe(c);
    c.Duree = 1;
    c.StatutCours = AStatut;
    return ABase.XiCours->Creer(c);
}

// SupprimerCoursSubstitutsSansRessource [7]: a substitute course without any resource is
// deleted through the course service, a refused or failed deletion reported and the next
// tried; a normal course without resource and a substitute with one stay.
TEST(PatchsCours, SubstitutsSansRessource7) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    const uint32_t seul = CoursDeStatut(*base, EnseignementRemplacement);
    const uint32_t refuse = CoursDeStatut(*base, EnseignementRemplacement);
    const uint32_t leve = CoursDeStatut(*base, EnseignementRemplacement);
    const uint32_t normal = CoursDeStatut(*base, EnseignementNormal);
    const uint32_t avecRessource = CoursDeStatut(*base, EnseignementRemplacement);
    TypeRelationCoursRessource r;
    base->XiRelationCoursRessource->ValeursParDefautDe(r);
    r.NumeroCours = avecRessource;
    r.GenreRessource = TypeGenreRessource::Salle;
    r.NumeroRessource = 1;
    ASSERT_NE(base->XiRelationCoursRessource->Creer(r), 0u);

    // Without the service, one message and the reading goes on.
    EXPECT_EQ(MessagesDesPatchs(*base, TypeVersion{2018}),
              QStringList{u"Service IServiceCours absent"_s});

    const auto service = Creer<TFauxServiceCours>(*base);
    service->Refuses = {refuse};
    service->Levees = {leve};
    Installer(*base, service);
    const QString echec = u"Cours substitut sans ressource %1 détecté, echec suppression"_s;
    EXPECT_EQ(MessagesDesPatchs(*base, TypeVersion{2018}),
              (QStringList{u"Cours substitut sans ressource %1 détecté, supprimé"_s.arg(seul),
                           echec.arg(refuse), echec.arg(leve)}));
    EXPECT_EQ(service->Supprimes, TCardinalDynArray{seul});
    for (const uint32_t c : {refuse, leve, normal, avecRessource})
        EXPECT_NE(base->XiCours->Get(c), nullptr) << c;
}

// SupprimerCoursFantomes [3]: a course whose family fields disagree with the course-relation
// table, and a child course with children of its own, are deleted; a refused deletion is
// reported; sound fathers, children and simple courses stay.
TEST(PatchsCours, CoursFantomes3) {
    using M = TypeModeRepartition;
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    const uint32_t simple = Cours(*base, CoursSimple, M::Aucun, M::Aucun);
    const uint32_t pere = Cours(*base, CoursPere, M::Aucun, M::Aucun);
    // Says it is a child; the relation table knows it as a simple course.
    const uint32_t faux = Cours(*base, CoursFils, M::Aucun, M::Aucun, pere);
    // A child of pere that is itself the father of petit.
    const uint32_t milieu = Cours(*base, CoursFils, M::Aucun, M::Aucun, pere);
    const uint32_t petit = Cours(*base, CoursFils, M::Aucun, M::Aucun, milieu);
    Lier(*base, pere, milieu);
    Lier(*base, milieu, petit);
    // A father without child: refused by the service.
    const uint32_t orphelin = Cours(*base, CoursPere, M::Aucun, M::Aucun);

    const auto service = Creer<TFauxServiceCours>(*base);
    service->Refuses = {orphelin};
    Installer(*base, service);
    EXPECT_EQ(MessagesDesPatchs(*base, TypeVersion{2018}),
              (QStringList{u"Cours fantôme %1 détecté, supprimé"_s.arg(faux),
                           u"Cours fantôme %1 détecté, supprimé"_s.arg(milieu),
                           u"Cours fantôme %1 détecté, échec suppression"_s.arg(orphelin)}));
    EXPECT_EQ(service->Supprimes, (TCardinalDynArray{faux, milieu}));
    for (const uint32_t c : {simple, pere, petit, orphelin})
        EXPECT_NE(base->XiCours->Get(c), nullptr) << c;
}

// CorrigerSallesPreciseesPourGroupe [4] reports a room given exclusively to one group of a
// course, and changes nothing; another form gives nothing.
TEST(PatchsCours, SallesPreciseesPourGroupe4) {
    using M = TypeModeRepartition;
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TypeSalle salle = base->XiSalle->Defaut();
    salle.Nom = u"S101"_s;
    salle.NombreDOccurences = 1;
    const uint32_t s101 = base->XiSalle->Creer(salle);
    const uint32_t cours = Cours(*base, CoursSimple, M::Aucun, M::Aucun);
    const auto relation = [&](TypeGenreRessource AGenre, uint32_t ARessource) {
        TypeRelationCoursRessource r = base->XiRelationCoursRessource->Defaut();
        r.NumeroCours = cours;
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource;
        return base->XiRelationCoursRessource->Creer(r);
    };
    const uint32_t deSalle = relation(TypeGenreRessource::Salle, s101);
    ASSERT_NE(deSalle, 0u);
    const auto saisie = [&](uint32_t ARelation, TypeFormePrecision AForme, int32_t AGroupe) {
        TypeSaisiePrecision p = base->XiSaisiePrecision->Defaut();
        p.NumeroRelationCoursRessource = ARelation;
        p.IndiceGroupePrecision = AGroupe;
        p.FormePrecision = AForme;
        return base->XiSaisiePrecision->Creer(p);
    };
    const uint32_t exclusive = saisie(deSalle, fpRessourceExclusive, 0);
    saisie(deSalle, fpRessourcePrimaire, 1);
    ASSERT_NE(exclusive, 0u);

    EXPECT_EQ(MessagesDesPatchs(*base, TypeVersion{2018}),
              QStringList{u"NON REPARE : !!! SALLE %1 (S101) PRECISEE POUR GROUPE dans cours %2 "
                          u"répartition 0"_s.arg(s101)
                              .arg(cours)});
    EXPECT_NE(base->XiSaisiePrecision->Get(exclusive), nullptr);
}

} // namespace
