#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "calc/FauxServicesCours.h"
#include "school/BaseEcoleEssai.h"
#include "verify/patchs/FauxServicesPatchs.h"

#include "school/classes/Salle.h"
#include "school/cours/AlignementMatierePrevisionnel.h"
#include "school/cours/AlignementPrevisionnel.h"
#include "school/cours/Alternance.h"
#include "school/cours/Cours.h"
#include "school/cours/CoursPrevisionnel.h"
#include "school/cours/Matiere.h"
#include "school/cours/RelationCours.h"
#include "school/cours/ServicePrevisionnel.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/enseignements/RelationCoursRessource.h"
#include "school/enseignements/SaisiePrecision.h"
#include "school/requetes/RequetesDomaines.h"

#include "data/verification/ErreursVerification.h"

#include <QStringList>

#include <algorithm>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The messages the reading of ABase at AVersion wrote under the list's node.
QStringList MessagesDesPatchs(TBaseEcoleEssai &ABase, const TypeVersion &AVersion) {
    return MessagesLecture(ABase, AVersion, false);
}

// The patches' own lines, without the reports of the cancellations' week check that
// VerifierDomaineDAnnulation [26] reruns on the fixtures' bare cancellations.
QStringList MessagesSansVerificationAnnulations(TBaseEcoleEssai &ABase,
                                                const TypeVersion &AVersion) {
    QStringList r;
    for (const QString &m : MessagesDesPatchs(ABase, AVersion))
        if (m != u"CORRIGER UNITAIRE : TVerificateurAnnulationCours"_s &&
            m != u"RÉSUMÉ CORRECTIONS"_s)
            r << m;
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
    // With the services that files of this age also call.
    TBasePatchsEssai essai;
    const TPtr<TBaseEcoleEssai> &base = essai.Base;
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
    InstallerServiceCours(*base, service);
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
// reported; sound fathers, children and simple courses stay, whether they name no father (made
// in memory) or themselves (read from a file).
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
    // A simple course and a father naming themselves, as they are once read from a file.
    const uint32_t simpleLu = Cours(*base, CoursSimple, M::Aucun, M::Aucun);
    const uint32_t pereLu = Cours(*base, CoursPere, M::Aucun, M::Aucun);
    const uint32_t filsLu = Cours(*base, CoursFils, M::Aucun, M::Aucun, pereLu);
    Lier(*base, pereLu, filsLu);
    for (const uint32_t c : {simpleLu, pereLu}) {
        TypeCours lu = base->XiCours->GetExistant(c);
        lu.NumeroCoursPere = c;
        base->XiCours->ModifierArticleXi(c, lu);
    }

    const auto service = Creer<TFauxServiceCours>(*base);
    service->Refuses = {orphelin};
    InstallerServiceCours(*base, service);
    EXPECT_EQ(MessagesDesPatchs(*base, TypeVersion{2018}),
              (QStringList{u"Cours fantôme %1 détecté, supprimé"_s.arg(faux),
                           u"Cours fantôme %1 détecté, supprimé"_s.arg(milieu),
                           u"Cours fantôme %1 détecté, échec suppression"_s.arg(orphelin)}));
    EXPECT_EQ(service->Supprimes, (TCardinalDynArray{faux, milieu}));
    for (const uint32_t c : {simple, pere, petit, orphelin, simpleLu, pereLu, filsLu})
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

// The course of AParente on APeriode weeks.
uint32_t CoursDePeriode(TBaseEcoleEssai &ABase, TypeParenteCours AParente,
                        TypeGenrePeriode APeriode, uint32_t APere = 0) {
    using M = TypeModeRepartition;
    const uint32_t n = Cours(ABase, AParente, M::Aucun, M::Aucun, APere);
    TypeCours c = ABase.XiCours->GetExistant(n);
    c.Periode = APeriode;
    ABase.XiCours->Modifier(n, c);
    return n;
}

// ACause tells apart two cancellations of one course.
uint32_t Annulation(TBaseEcoleEssai &ABase, uint32_t ACours, uint32_t ACause = 0) {
    TypeAnnulationCours a;
    ABase.XiAnnulationCours->ValeursParDefautDe(a);
    a.NumeroCours = ACours;
    a.NumeroCauseAnnulation = ACause;
    a.DomaineAnnulation = TypeDomaine::FromArray({2});
    return CreerSansControle(*ABase.XiAnnulationCours, a);
}

// SupprimerAnnulationsCoursPeres [13], chosen below 25.0.1.7: the cancellations of parent
// courses go in one grouped deletion whose counts make the summary line; the cancellations
// of other courses stay; a deletion that raises is reported and the reading goes on.
TEST(PatchsCours, AnnulationsDesCoursPeres13) {
    const TypeVersion version{25, 0, 1, 6};
    const QString bilan = u"Suppression des annulations de cours pères - (%1 corrigées, %2 non "
                          u"corrigées)"_s;
    struct TCas {
        const char *Nom;
        bool Refuse, Leve;
        QStringList Attendus;
    };
    const TCas cas[] = {
        {"toutes supprimées", false, false, {bilan.arg(2).arg(0)}},
        {"une refusée", true, false, {bilan.arg(1).arg(1)}},
        {"suppression qui lève",
         false,
         true,
         {u"Erreur à la suppression des annulations de cours pères"_s}},
    };
    for (const TCas &c : cas) {
        TBasePatchsEssai essai;
        const TPtr<TBaseEcoleEssai> &base = essai.Base;
        const TPtr<TFauxServicesPatchs> &services = essai.Patchs;
        const uint32_t pere = CoursDePeriode(*base, CoursPere, TypeGenrePeriode::SemaineAB);
        const uint32_t fils = CoursDePeriode(*base, CoursFils, TypeGenrePeriode::SemaineAB, pere);
        Lier(*base, pere, fils);
        const uint32_t simple = CoursDePeriode(*base, CoursSimple, TypeGenrePeriode::SemaineAB);
        const uint32_t a1 = Annulation(*base, pere), a2 = Annulation(*base, pere, 3);
        ASSERT_NE(a2, 0u);
        const uint32_t deFils = Annulation(*base, fils), deSimple = Annulation(*base, simple);
        if (c.Refuse) services->Refuses = {a2};
        services->TableauLeve = c.Leve;

        EXPECT_EQ(MessagesSansVerificationAnnulations(*base, version), c.Attendus) << c.Nom;
        EXPECT_TRUE(services->Appels.contains(u"SupprimerTableau 2 option 1"_s)) << c.Nom;
        EXPECT_EQ(base->XiAnnulationCours->Get(a1) == nullptr, !c.Leve) << c.Nom;
        EXPECT_NE(base->XiAnnulationCours->Get(deFils), nullptr) << c.Nom;
        EXPECT_NE(base->XiAnnulationCours->Get(deSimple), nullptr) << c.Nom;
    }
    // Nothing to delete: no call, no line; from 25.0.1.7 on the patch is not chosen.
    TBasePatchsEssai essai;
    const TPtr<TBaseEcoleEssai> &base = essai.Base;
    const TPtr<TFauxServicesPatchs> &services = essai.Patchs;
    const uint32_t pere = CoursDePeriode(*base, CoursPere, TypeGenrePeriode::SemaineAB);
    const uint32_t fils = CoursDePeriode(*base, CoursFils, TypeGenrePeriode::SemaineAB, pere);
    Lier(*base, pere, fils);
    Annulation(*base, fils);
    EXPECT_TRUE(MessagesSansVerificationAnnulations(*base, version).isEmpty());
    Annulation(*base, pere);
    EXPECT_TRUE(MessagesSansVerificationAnnulations(*base, TypeVersion{25, 0, 1, 7}).isEmpty());
    for (const QString &appel : services->Appels)
        EXPECT_FALSE(appel.startsWith(u"SupprimerTableau"_s)) << appel.toStdString();
}

// AlignerPeriodeQuinzaineDesCoursFils [127]: the children of a fortnightly parent of normal
// teaching take its period through the low-level course service; another parent's children
// and a past teaching parent's are left alone. No message.
TEST(PatchsCours, PeriodeQuinzaineDesCoursFils127) {
    TBasePatchsEssai essai;
    const TPtr<TBaseEcoleEssai> &base = essai.Base;
    const auto service = Creer<TFauxServiceCours>(*base);
    InstallerServiceCours(*base, service);
    using P = TypeGenrePeriode;
    const uint32_t quinzaine = CoursDePeriode(*base, CoursPere, P::SemaineQ);
    const uint32_t f1 = CoursDePeriode(*base, CoursFils, P::SemaineA, quinzaine);
    const uint32_t f2 = CoursDePeriode(*base, CoursFils, P::SemaineAB, quinzaine);
    const uint32_t hebdo = CoursDePeriode(*base, CoursPere, P::SemaineAB);
    const uint32_t f3 = CoursDePeriode(*base, CoursFils, P::SemaineA, hebdo);
    const uint32_t substitut = CoursDePeriode(*base, CoursPere, P::SemaineQ);
    TypeCours s = base->XiCours->GetExistant(substitut);
    s.StatutCours = EnseignementHistorique;
    base->XiCours->Modifier(substitut, s);
    const uint32_t f4 = CoursDePeriode(*base, CoursFils, P::SemaineA, substitut);
    Lier(*base, quinzaine, f1);
    Lier(*base, quinzaine, f2);
    Lier(*base, hebdo, f3);
    Lier(*base, substitut, f4);

    EXPECT_TRUE(MessagesDesPatchs(*base, TypeVersion{2016}).isEmpty());
    EXPECT_EQ(service->Modifies, (TCardinalDynArray{f1, f2}));
    EXPECT_EQ(base->XiCours->GetExistant(f1).Periode, P::SemaineQ);
    EXPECT_EQ(base->XiCours->GetExistant(f2).Periode, P::SemaineQ);
    EXPECT_EQ(base->XiCours->GetExistant(f3).Periode, P::SemaineA);
    EXPECT_EQ(base->XiCours->GetExistant(f4).Periode, P::SemaineA);
    // Not chosen from 2017.0.0.0 on.
    service->Modifies.clear();
    MessagesDesPatchs(*base, TypeVersion{2017, 0, 0, 0});
    EXPECT_TRUE(service->Modifies.isEmpty());
}

// MettreAJourAnnulationsPourFairePlace [11] hands the whole year to the substitute service
// below 25.0.1.5; without the service the reading goes on with one message.
TEST(PatchsCours, AnnulationsPourFairePlace11) {
    TBasePatchsEssai essai;
    const TPtr<TBaseEcoleEssai> &base = essai.Base;
    base->DictionnaireExtensions().SupprimerExtension(IServiceSubstitut::IID);
    const TypeVersion version{25, 0, 1, 4};
    EXPECT_TRUE(MessagesDesPatchs(*base, version).contains(u"Service IServiceSubstitut absent"_s));
    const auto service = Creer<TFauxServiceCours>(*base);
    InstallerServiceCours(*base, service);
    EXPECT_TRUE(MessagesDesPatchs(*base, version).isEmpty());
    EXPECT_EQ(service->FairePlace, QList<TypeDomaine>{DomainePlein});
    MessagesDesPatchs(*base, TypeVersion{25, 0, 1, 5});
    EXPECT_EQ(service->FairePlace.size(), 1);
}

// SupprimerDoublonsServicesPrevisionnels [1], for files older than the program: a service
// of an alignment that also has a forecast course of its own outside any alignment loses
// that course; a course of a service outside every alignment stays; a refused deletion is
// passed over without a message.
TEST(PatchsCours, DoublonsDesServicesPrevisionnels1) {
    TBasePatchsEssai essai;
    const TPtr<TBaseEcoleEssai> &base = essai.Base;
    const TPtr<TFauxServicesPatchs> &services = essai.Patchs;
    const uint32_t maths = MatiereSaine(*base, u"MATHS"_s);
    const auto service = [&] {
        TypeServicePrevisionnel s;
        base->XiServicePrevisionnel->ValeursParDefautDe(s);
        s.EstPere = false;
        s.NumeroMatiere = maths;
        // Without a forecast class: the table's checks are not this patch's.
        const uint32_t n = CreerSansControle(*base->XiServicePrevisionnel, s);
        s = base->XiServicePrevisionnel->GetExistant(n);
        s.NumeroServicePere = n;
        base->XiServicePrevisionnel->ModifierArticleXi(n, s);
        return n;
    };
    const uint32_t s1 = service(), s2 = service(), s3 = service(), seul = service();
    const uint32_t alignement =
        base->XiAlignementPrevisionnel->Creer(TypeAlignementPrevisionnel{0, maths, 0});
    const uint32_t lien = base->XiAlignementMatierePrevisionnel->Creer(
        TypeAlignementMatierePrevisionnel{0, maths, alignement});
    for (const uint32_t n : {s1, s2, s3}) {
        TypeServicePrevisionnel s = base->XiServicePrevisionnel->GetExistant(n);
        s.NumeroAlignementMatiere = lien;
        base->XiServicePrevisionnel->ModifierArticleXi(n, s);
    }
    const auto coursPrev = [&](uint32_t AService, uint32_t AAlignement) {
        const TypeCoursPrevisionnel r{0, 0, AService, AAlignement, {}};
        return CreerSansControle(*base->XiCoursPrevisionnel, r);
    };
    const uint32_t aligne = coursPrev(0, alignement);
    const uint32_t d1 = coursPrev(s1, 0), d3 = coursPrev(s3, 0), garde = coursPrev(seul, 0);
    ASSERT_NE(d1, 0u);
    services->Leves = {d1};

    const TypeVersion ancienne{2017, 0, 2};
    EXPECT_EQ(MessagesDesPatchs(*base, ancienne),
              QStringList{u"Doublon service prévisionnel pour le CoursPrevisionnel %1"_s.arg(d3)});
    EXPECT_EQ(services->Appels,
              (QStringList{u"Supprimer %1"_s.arg(d1), u"Supprimer %1"_s.arg(d3)}));
    for (const uint32_t c : {aligne, d1, garde})
        EXPECT_NE(base->XiCoursPrevisionnel->Get(c), nullptr);
    EXPECT_EQ(base->XiCoursPrevisionnel->Get(d3), nullptr);
    // At the program's version the patch is not chosen.
    services->Appels.clear();
    EXPECT_TRUE(MessagesDesPatchs(*base, TypeVersion{2017, 0, 2, 10}).isEmpty());
    EXPECT_TRUE(services->Appels.isEmpty());
}

} // namespace

namespace {

// RenumeroterCoursEtRelations [5] at every version: while the three counters stay below
// 4294967195 nothing moves; once one of them reaches it, the three tables take the
// identifiers 1 to N in their former order and their counters N, the rows keeping their
// numbers (and so every reference to them).
TEST(PatchsCours, RenumerotationDesIdentifiants5) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    using M = TypeModeRepartition;
    const uint32_t a = Cours(base, CoursSimple, M::Aucun, M::Aucun);
    const uint32_t b = Cours(base, CoursSimple, M::Aucun, M::Aucun);
    TypeRelationCoursRessource r = base.XiRelationCoursRessource->Defaut();
    r.NumeroCours = b;
    r.GenreRessource = TypeGenreRessource::Salle;
    TypeSalle salle = base.XiSalle->Defaut();
    salle.Nom = u"S1"_s;
    salle.NombreDOccurences = 1;
    r.NumeroRessource = base.XiSalle->Creer(salle);
    const uint32_t relation = base.XiRelationCoursRessource->Creer(r);
    ASSERT_NE(relation, 0u);
    // Gaps in the identifiers, and a course made last that lies first by identifier.
    base.XiCours->AjusterDernierIdent(1000);
    const uint32_t c = Cours(base, CoursSimple, M::Aucun, M::Aucun);
    const auto identsParOrdre = [](const auto &ATable) {
        QList<std::pair<uint32_t, uint32_t>> r;
        for (const uint32_t n : ATable.TousLesNumeros()) r.append({ATable.GetExistant(n).Ident, n});
        std::ranges::sort(r);
        TCardinalDynArray numeros;
        for (const auto &[ident, n] : r) numeros.append(n);
        return numeros;
    };
    const TCardinalDynArray ordreCours = identsParOrdre(*base.XiCours);

    base.XiRelationCoursRessource->AjusterDernierIdent(4294967194u);
    MessagesLecture(base, TypeVersion{2018}, false);
    EXPECT_EQ(base.XiCours->IdentDeNumero(c), 1001u);
    EXPECT_EQ(base.XiRelationCoursRessource->DernierIdent(), 4294967194u);

    base.XiRelationCoursRessource->AjusterDernierIdent(4294967195u);
    MessagesLecture(base, TypeVersion{2018}, false);
    EXPECT_EQ(identsParOrdre(*base.XiCours), ordreCours);
    for (qsizetype i = 0; i < ordreCours.size(); ++i)
        EXPECT_EQ(base.XiCours->IdentDeNumero(ordreCours[i]), uint32_t(i + 1)) << i;
    EXPECT_EQ(base.XiCours->DernierIdent(), uint32_t(ordreCours.size()));
    EXPECT_EQ(base.XiRelationCoursRessource->DernierIdent(),
              uint32_t(base.XiRelationCoursRessource->TousLesNumeros().size()));
    EXPECT_EQ(base.XiRelationCoursRessource->GetExistant(relation).NumeroCours, b);
    EXPECT_EQ(base.XiCours->NumeroDeIdent(base.XiCours->IdentDeNumero(a)), a);
    // The next course follows the last.
    EXPECT_EQ(base.XiCours->IdentDeNumero(Cours(base, CoursSimple, M::Aucun, M::Aucun)),
              uint32_t(ordreCours.size() + 1));
}

// The course service's resource changes, noted; the changes whose course is in Refuses
// answer a refusal, those in Levees raise, the others are made in the table.
class TFauxRessourcesCours : public TFauxServicesCours {
public:
    explicit TFauxRessourcesCours(TBaseEcoleEssai &ABase)
        : TFauxServicesCours(ABase), FBase(ABase) {}
    TCardinalDynArray Refuses, Levees;
    QStringList Changements;
    TypeRefusMultiple ModifierRessources(const TypeDateEffet &, std::span<const uint32_t> ACours,
                                         TypeGenreRessource AGenre,
                                         std::span<const uint32_t> AOtees,
                                         std::span<const uint32_t> AAjoutees,
                                         const TypeDomaine &ADomaine,
                                         const TypeOptionsModifRessource &, TCardinalDynArray &,
                                         TCardinalDynArray &) override {
        const uint32_t cours = ACours[0];
        Changements << u"%1 -%2 +%3"_s.arg(cours).arg(AOtees.size()).arg(AAjoutees.size());
        if (Levees.contains(cours)) throw EErreurAnormale(u"panne"_s);
        if (Refuses.contains(cours)) return {TypeRefusIndices{CODE_REFUS_COURS_CLOTURE, {0}}};
        TXiRelationCoursRessource &relations = *FBase.XiRelationCoursRessource;
        for (const uint32_t x : AOtees) {
            const TCardinalDynArray r =
                relations.RelationsDuCoursEtRessourceSurDomaine(cours, AGenre, x, ADomaine);
            if (!r.isEmpty()) relations.SupprimerNumeros(TCardinalDynArray{r.first()});
        }
        for (const uint32_t x : AAjoutees) {
            TypeRelationCoursRessource r = relations.Defaut();
            r.NumeroCours = cours;
            r.GenreRessource = AGenre;
            r.NumeroRessource = x;
            r.DomaineRelation = ADomaine;
            relations.Creer(r);
        }
        return {};
    }

private:
    TBaseEcoleEssai &FBase;
};

// CorrigerRessourcesSeancesHorsPere [27], from 2017 to 2017.0.1.2: a room of a session that
// its parent lacks over a period is added to the parent, and the session's extra
// occurrences then go; a refusal and a failure are reported with the next row tried.
TEST(PatchsCours, RessourcesDesSeancesHorsDuPere27) {
    const TypeVersion version{2017, 0, 1, 0};
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    const uint32_t pere = CoursDePeriode(base, CoursPere, TypeGenrePeriode::SemaineAB);
    const uint32_t seance = CoursDePeriode(base, CoursFils, TypeGenrePeriode::SemaineAB, pere);
    const uint32_t refusee = CoursDePeriode(base, CoursFils, TypeGenrePeriode::SemaineAB, pere);
    Lier(base, pere, seance);
    Lier(base, pere, refusee);
    const TDomaineDynArray domaines = base.RequetesDomaines->GetDomainesPeriodesCalendrier(
        base.XiCours->GetExistant(pere).NumeroCalendrier);
    ASSERT_FALSE(domaines.isEmpty());
    const TypeDomaine domaine = domaines.first();
    const auto salle = [&](const QString &ANom) {
        TypeSalle s = base.XiSalle->Defaut();
        s.Nom = ANom;
        s.NombreDOccurences = 2;
        return base.XiSalle->Creer(s);
    };
    const auto relation = [&](uint32_t ACours, uint32_t ASalle) {
        TypeRelationCoursRessource r = base.XiRelationCoursRessource->Defaut();
        r.NumeroCours = ACours;
        r.GenreRessource = TypeGenreRessource::Salle;
        r.NumeroRessource = ASalle;
        r.DomaineRelation = domaine;
        ASSERT_NE(base.XiRelationCoursRessource->Creer(r), 0u);
    };
    const uint32_t s1 = salle(u"S1"_s), s2 = salle(u"S2"_s);
    relation(seance, s1);
    relation(seance, s1);
    relation(refusee, s2);
    const auto occurrences = [&](uint32_t ACours, uint32_t ASalle) {
        return base.XiRelationCoursRessource
            ->RelationsDuCoursEtRessourceSurDomaine(ACours, TypeGenreRessource::Salle, ASalle,
                                                    domaine)
            .size();
    };

    // Without the course service, one message and the reading goes on.
    EXPECT_TRUE(MessagesLecture(base, version, false).contains(u"Service IServiceCours absent"_s));

    const auto service = Creer<TFauxRessourcesCours>(base);
    InstallerExtension(base, IServiceCours::IID,
                       TPtr<IInterface>(static_cast<IServiceCours *>(service.get())));
    const QString hors =
        u"Ressource (Salle, %1) de séance (%2) n'est pas dans le père (%3) sur domaine (%4) > "_s;
    const QString enTrop = u"Ressource (Salle, %1) de séance (%2) de père (%3) présente en trop "
                           u"d'occurrences sur domaine (%4) > "_s;
    const QString d = domaine.ToString();
    // The parent refuses both rooms: reported, and the session is not reduced.
    service->Refuses = {pere};
    QStringList messages = MessagesLecture(base, version, false);
    EXPECT_TRUE(messages.contains(hors.arg(s1).arg(seance).arg(pere).arg(d) +
                                  u"ajout refusé : code refus "_s +
                                  MessageCodeRefus(CODE_REFUS_COURS_CLOTURE)))
        << messages.join(u'\n').toStdString();
    EXPECT_EQ(occurrences(seance, s1), 2);

    service->Refuses.clear();
    messages = MessagesLecture(base, version, false);
    EXPECT_TRUE(messages.contains(hors.arg(s1).arg(seance).arg(pere).arg(d) + u"ajout OK"_s))
        << messages.join(u'\n').toStdString();
    EXPECT_TRUE(
        messages.contains(enTrop.arg(s1).arg(seance).arg(pere).arg(d) + u"suppression OK"_s));
    EXPECT_TRUE(messages.contains(hors.arg(s2).arg(refusee).arg(pere).arg(d) + u"ajout OK"_s));
    EXPECT_EQ(occurrences(pere, s1), 1);
    EXPECT_EQ(occurrences(seance, s1), 1);
    EXPECT_EQ(occurrences(pere, s2), 1);

    // Sound now: nothing to say; outside the window the patch is not chosen.
    service->Changements.clear();
    MessagesLecture(base, version, false);
    EXPECT_TRUE(service->Changements.isEmpty()) << service->Changements.join(u';').toStdString();
    relation(seance, s2);
    relation(seance, s2);
    MessagesLecture(base, TypeVersion{2017, 0, 1, 2}, false);
    EXPECT_TRUE(service->Changements.isEmpty());
    // A removal that raises is reported with the exception's text.
    service->Levees = {seance};
    EXPECT_TRUE(MessagesLecture(base, version, false)
                    .contains(enTrop.arg(s2).arg(seance).arg(pere).arg(d) +
                              u"suppression refusée : exception panne"_s));
}

} // namespace
