#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "school/BaseEcoleEssai.h"
#include "verify/patchs/FauxServicesPatchs.h"

#include "verify/contrats/ServiceRelationPeriodeNotationClasse.h"
#include "verify/contrats/ServicesDevoirVerifies.h"
#include "verify/contrats/ServicesPatchs.h"

#include "school/classes/Classe.h"
#include "school/conseils/RelationPeriodeNotationClasse.h"
#include "school/notation/Annotation.h"
#include "school/notation/Devoir.h"
#include "school/notation/MoyenneEleveSaisie.h"
#include "school/notation/PeriodeNotation.h"
#include "school/notation/RelationPeriodeNotationService.h"
#include "school/parametres/ParametresAnnee.h"
#include "school/types/Note.h"

#include "data/verification/ErreursVerification.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <bit>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

constexpr double Infini = std::numeric_limits<double>::infinity();
const double NaN = std::numeric_limits<double>::quiet_NaN();

uint32_t Devoir(TBaseEcoleEssai &ABase, double ACoefficient, TypeNote ABareme) {
    TypeDevoir d;
    ABase.XrEverer->ValeursParDefautDe(d);
    d.Coefficient = ACoefficient;
    d.Bareme = ABareme;
    return CreerSansControle(*ABase.XrEverer, d);
}

uint32_t RelationService(TBaseEcoleEssai &ABase, double AService, double AHaute, double ABasse) {
    TypeRelationPeriodeNotationService r;
    ABase.XiRelationPeriodeNotationService->ValeursParDefautDe(r);
    r.CoefficientService = AService;
    r.CoefficientNoteHaute = AHaute;
    r.CoefficientNoteBasse = ABasse;
    return CreerSansControle(*ABase.XiRelationPeriodeNotationService, r);
}

// MettreAJourCoefficientsNAN [119], from 27 to 27.0.2.6: an infinite or not-a-number
// coefficient becomes 0 for a homework, 1 for a service's and a class's in a period, each
// call counted on its own; 1.5 is left alone; a call that raises counts as not corrected.
TEST(PatchsNotation, CoefficientsSansValeur119) {
    TBasePatchsEssai essai;
    const TPtr<TBaseEcoleEssai> &base = essai.Base;
    const auto services = Creer<TFauxServicesNotation>(*base);
    const uint32_t infini = Devoir(*base, Infini, 20), nan = Devoir(*base, NaN, 20);
    const uint32_t sain = Devoir(*base, 1.5, 20);
    const uint32_t rs = RelationService(*base, NaN, -Infini, 1.5);
    const QString bilan = u"Maj des Coefficients NAN - (%1 corrigées, %2 non corrigées)"_s;
    // Not chosen below 27 nor from 27.0.2.6.
    for (const TypeVersion &v : {TypeVersion{26, 9}, TypeVersion{27, 0, 2, 6}})
        EXPECT_TRUE(MessagesLecture(*base, v, false).isEmpty()) << v.EnChaine().toStdString();
    // Without services, every call counts as not corrected.
    EXPECT_EQ(MessagesLecture(*base, TypeVersion{27, 0, 1}, false),
              QStringList{bilan.arg(0).arg(4)});

    services->Installer();
    services->Leves = {nan};
    EXPECT_EQ(MessagesLecture(*base, TypeVersion{27, 0, 1}, false),
              QStringList{bilan.arg(3).arg(1)});
    EXPECT_EQ(base->XrEverer->GetExistant(infini).Coefficient, 0.0);
    EXPECT_EQ(base->XrEverer->GetExistant(sain).Coefficient, 1.5);
    const TypeRelationPeriodeNotationService &r =
        base->XiRelationPeriodeNotationService->GetExistant(rs);
    EXPECT_EQ(r.CoefficientService, 1.0);
    EXPECT_EQ(r.CoefficientNoteHaute, 1.0);
    EXPECT_EQ(r.CoefficientNoteBasse, 1.5);
    services->Leves.clear();
    EXPECT_EQ(MessagesLecture(*base, TypeVersion{27, 0, 1}, false),
              QStringList{bilan.arg(1).arg(0)});
    EXPECT_TRUE(MessagesLecture(*base, TypeVersion{27, 0, 1}, false).isEmpty());
}

// CorrigerPonderationsSansValeur [60], on conversion: the high and low marks' coefficients
// without value become 1, each counted; the service's own coefficient is not this patch's.
TEST(PatchsNotation, PonderationsSansValeur60) {
    TBasePatchsEssai essai;
    const TPtr<TBaseEcoleEssai> &base = essai.Base;
    const auto services = Creer<TFauxServicesNotation>(*base);
    services->Installer();
    const uint32_t rs = RelationService(*base, NaN, Infini, NaN);
    EXPECT_TRUE(MessagesLecture(*base, TypeVersion{2018}, false).isEmpty());
    EXPECT_EQ(
        MessagesLecture(*base, TypeVersion{2018}, true),
        QStringList{
            u"Pondérations sans valeur ont été corrigées à 1 - (2 corrigées, 0 non corrigées)"_s});
    const TypeRelationPeriodeNotationService &r =
        base->XiRelationPeriodeNotationService->GetExistant(rs);
    EXPECT_EQ(r.CoefficientNoteHaute, 1.0);
    EXPECT_EQ(r.CoefficientNoteBasse, 1.0);
    EXPECT_TRUE(std::isnan(r.CoefficientService));
}

// CorrigerBaremesNulsDesDevoirs [132], below 2017: a homework of scale 0 gets 20; the empty
// mark and other scales stay; no summary line.
TEST(PatchsNotation, BaremesNuls132) {
    TBasePatchsEssai essai;
    const TPtr<TBaseEcoleEssai> &base = essai.Base;
    const auto services = Creer<TFauxServicesNotation>(*base);
    services->Installer();
    const uint32_t nul = Devoir(*base, 1, 0), vide = Devoir(*base, 1, NoteVide);
    const uint32_t dix = Devoir(*base, 1, 10);
    EXPECT_TRUE(MessagesLecture(*base, TypeVersion{2016}, false).isEmpty());
    EXPECT_EQ(base->XrEverer->GetExistant(nul).Bareme, 20.0);
    EXPECT_EQ(std::bit_cast<uint64_t>(base->XrEverer->GetExistant(vide).Bareme),
              std::bit_cast<uint64_t>(NoteVide));
    EXPECT_EQ(base->XrEverer->GetExistant(dix).Bareme, 10.0);
    EXPECT_EQ(services->Appels, QStringList{u"ModifierBareme %1 20"_s.arg(nul)});
}

// The class-period relations' dates, written into the base.
class TFauxServiceRelationPeriodeClasse : public TObjetInterfacable,
                                          public IServiceRelationPeriodeNotationClasse {
    TAV_INTERFACES(TFauxServiceRelationPeriodeClasse, TObjetInterfacable,
                   IServiceRelationPeriodeNotationClasse)
public:
    explicit TFauxServiceRelationPeriodeClasse(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    void ModifierDateClotureVS(uint32_t ARelation, double ADate) override {
        Appels << u"ModifierDateClotureVS %1 %2"_s.arg(ARelation).arg(ADate);
        Ecrire(ARelation, &TypeRelationPeriodeNotationClasse::DateClotureVS, ADate);
    }
    void ModifierDateNoteCloture(uint32_t, double) override {}
    void ModifierDateAppCloture(uint32_t, double) override {}
    void ModifierDateBulletin(uint32_t ARelation, double ADate) override {
        Appels << u"ModifierDateBulletin %1 %2"_s.arg(ARelation).arg(ADate);
        Ecrire(ARelation, &TypeRelationPeriodeNotationClasse::DatePublicationBulletin, ADate);
    }
    void ModifierDatePublicationBulletinCompetence(uint32_t, double) override {}
    void ModifierDateReleve(uint32_t ARelation, double ADate) override {
        Appels << u"ModifierDateReleve %1 %2"_s.arg(ARelation).arg(ADate);
        Ecrire(ARelation, &TypeRelationPeriodeNotationClasse::DatePublicationReleve, ADate);
    }
    void ControleValiditeDatesCloturesEtPublications(uint32_t) override {}
    void Creer(uint32_t, uint32_t, uint32_t &) override {}
    void Installer() {
        InstallerExtension(
            FBase, IServiceRelationPeriodeNotationClasse::IID,
            TPtr<IInterface>(static_cast<IServiceRelationPeriodeNotationClasse *>(this)));
    }

private:
    void Ecrire(uint32_t ARelation, TDateTime TypeRelationPeriodeNotationClasse::*AChamp,
                double ADate) {
        TypeRelationPeriodeNotationClasse r =
            FBase.XiRelationPeriodeNotationClasse->GetExistant(ARelation);
        r.*AChamp = ADate;
        FBase.XiRelationPeriodeNotationClasse->ModifierArticleXi(ARelation, r);
    }
    TBaseViVur &FBase;
};

// The relation of a class of the base to APeriode, its closing and publication dates set.
uint32_t RelationDatee(TBaseEcoleEssai &ABase, uint32_t APeriode, double ACloture,
                       double AReleve = 0) {
    const uint32_t classe = ABase.XiClasse->TousLesNumeros().value(0);
    const uint32_t r = ABase.XiRelationPeriodeNotationClasse->RelationDe(classe, APeriode);
    TypeRelationPeriodeNotationClasse lue = ABase.XiRelationPeriodeNotationClasse->GetExistant(r);
    lue.DateClotureVS = ACloture;
    lue.DatePublicationReleve = AReleve;
    ABase.XiRelationPeriodeNotationClasse->ModifierArticleXi(r, lue);
    return r;
}

// RectifierLesDatesDeClotureDesClasses [64] and RectifierLesDatesDePublicationDesClasses [65],
// on conversion: the annual period's closing date after the year is corrected once, to the
// period's end; an official period's missing closing date gets its end; a user period's
// missing one is left; a report publication date outside the year gets the period's end.
TEST(PatchsNotation, DatesDeClotureEtDePublication64Et65) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    const uint32_t annuelle = base.XiPeriodeNotation->GetPeriodeOfficielle(PeriodeContinue);
    const uint32_t trimestre = base.XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre);
    ASSERT_NE(annuelle, 0u);
    ASSERT_NE(trimestre, 0u);
    const auto service = Creer<TFauxServiceRelationPeriodeClasse>(base);
    service->Installer();
    EXPECT_TRUE(MessagesLecture(base, TypeVersion{2018}, true).isEmpty());

    const uint32_t rAnnuelle = RelationDatee(base, annuelle, 44900);
    const uint32_t rTrimestre = RelationDatee(base, trimestre, 0, 45000);
    const double finAnnuelle = base.XiPeriodeNotation->GetDateFin(annuelle);
    const double finTrimestre = base.XiPeriodeNotation->GetDateFin(trimestre);
    const QStringList messages = MessagesLecture(base, TypeVersion{2018}, true);
    EXPECT_EQ(messages,
              (QStringList{
                  u"RectifierLesDatesDeClotureDesClasses - (2 corrigées, 0 non corrigées)"_s,
                  u"RectifierLesDatesDePublicationDesClasses - (1 corrigées, 0 non corrigées)"_s}));
    // The relations are walked in their numbers' order.
    QStringList appels = service->Appels;
    appels.sort();
    QStringList attendus{u"ModifierDateClotureVS %1 %2"_s.arg(rAnnuelle).arg(finAnnuelle),
                         u"ModifierDateClotureVS %1 %2"_s.arg(rTrimestre).arg(finTrimestre),
                         u"ModifierDateReleve %1 %2"_s.arg(rTrimestre).arg(finTrimestre)};
    attendus.sort();
    EXPECT_EQ(appels, attendus) << appels.join(u',').toStdString() << " / "
                                << attendus.join(u',').toStdString();
}

// DeclorePeriodeAnnuelleOuIncompatiblesAvecClasseSiCloturee [63], on conversion: a class
// relation to an official period of another notation kind, closed for marks and for
// appreciations, is reopened for both, each counted; its relation to the year loses only its
// mark closing.
TEST(PatchsNotation, PeriodesIncompatiblesDeclorees63) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    const uint32_t semestre = base.XiPeriodeNotation->GetPeriodeOfficielle(PremierSemestre);
    ASSERT_NE(semestre, 0u);
    const uint32_t classe = base.XiClasse->TousLesNumeros().value(0);
    TypeClasse c = base.XiClasse->GetExistant(classe);
    c.GenreNotation = base.XiPeriodeNotation->GetGenreNotation(
        base.XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre));
    base.XiClasse->ModifierArticleXi(classe, c);
    ASSERT_NE(c.GenreNotation, base.XiPeriodeNotation->GetGenreNotation(semestre));
    const auto fermer = [&](uint32_t APeriode) {
        const uint32_t r = base.XiRelationPeriodeNotationClasse->RelationDe(classe, APeriode);
        TypeRelationPeriodeNotationClasse lue =
            base.XiRelationPeriodeNotationClasse->GetExistant(r);
        lue.NoteCloturee = lue.AppCloturee = true;
        base.XiRelationPeriodeNotationClasse->ModifierArticleXi(r, lue);
        return r;
    };
    const uint32_t rSemestre = fermer(semestre), rAnnee = fermer(0);
    const QStringList messages = MessagesLecture(base, TypeVersion{2018}, true);
    EXPECT_TRUE(messages.contains(
        u"DeclorePeriodeAnnuelleOuIncompatiblesAvecClasseSiCloturee - (3 corrigées, 0 non corrigées)"_s))
        << messages.join(u'|').toStdString();
    QStringList appels = essai.Communs->Appels.filter(u"Cloture"_s);
    appels.sort();
    QStringList attendus{u"ModifierNoteCloture %1 0"_s.arg(rSemestre),
                         u"ModifierApprCloture %1 0"_s.arg(rSemestre),
                         u"ModifierNoteCloture %1 0"_s.arg(rAnnee)};
    attendus.sort();
    EXPECT_EQ(appels, attendus) << appels.join(u',').toStdString();
    EXPECT_TRUE(base.XiRelationPeriodeNotationClasse->GetExistant(rAnnee).AppCloturee);
}

// CorrigerRelationsPeriodeNotationClasse [66], below 25.0.0.2: the competence report of each
// class's official periods is published; the year's relation is not concerned.
TEST(PatchsNotation, BulletinsDeCompetencesPublies66) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    const uint32_t classe = base.XiClasse->TousLesNumeros().value(0);
    const uint32_t trimestre = base.XiPeriodeNotation->GetPeriodeOfficielle(PremierTrimestre);
    const TXiRelationPeriodeNotationClasse &relations = *base.XiRelationPeriodeNotationClasse;
    const uint32_t rTrimestre = relations.RelationDe(classe, trimestre);
    const uint32_t rAnnee = relations.RelationDe(classe, 0);
    ASSERT_FALSE(relations.GetExistant(rTrimestre).BulletinCompetencePublie);
    MessagesLecture(base, TypeVersion{25, 0, 0, 2}, false);
    EXPECT_FALSE(relations.GetExistant(rTrimestre).BulletinCompetencePublie);
    EXPECT_TRUE(MessagesLecture(base, TypeVersion{25, 0, 0, 1}, false).isEmpty());
    EXPECT_TRUE(relations.GetExistant(rTrimestre).BulletinCompetencePublie);
    EXPECT_FALSE(relations.GetExistant(rAnnee).BulletinCompetencePublie);
}

// RecalculerMoyennesDevoirsEtProfMetaMatieres [98], on conversion of a file older than 26:
// every teacher-meta-subject relation deleted at once, every homework's average recomputed
// (a failure dropped, the next made), then every teacher's relations recomputed.
TEST(PatchsNotation, MoyennesEtMetaMatieres98) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    const auto services = Creer<TFauxServicesNotation>(base);
    services->Installer();
    const uint32_t d1 = Devoir(base, 1, 20), d2 = Devoir(base, 1, 20);
    services->Leves = {d1};
    // The patch writes nothing of its own; the other patches of such an old file may.
    const QStringList messages = MessagesLecture(base, TypeVersion{25, 9}, true);
    EXPECT_TRUE(messages.filter(u"Service IService"_s).isEmpty())
        << messages.join(u'|').toStdString();
    EXPECT_EQ(services->Appels.filter(u"CalculerMoyenneEtEcartType"_s),
              (QStringList{u"CalculerMoyenneEtEcartType %1 0"_s.arg(d1),
                           u"CalculerMoyenneEtEcartType %1 0"_s.arg(d2)}));
    EXPECT_EQ(essai.Communs->Appels.filter(u"SupprimerTableau"_s).size(), 1);
    EXPECT_EQ(essai.Communs->Appels.filter(u"Recalculer"_s).size(),
              base.XiProfesseur->NombreArticles());
}

// The entered averages' service, writing into the base; the average of Leve raises.
class TFauxServiceMoyennes : public TObjetInterfacable, public IServiceMoyenneEleveSaisiePatch {
    TAV_INTERFACES(TFauxServiceMoyennes, TObjetInterfacable, IServiceMoyenneEleveSaisiePatch)
public:
    explicit TFauxServiceMoyennes(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    uint32_t Leve = 0;
    void ModifierNumeroAnnotationProposee(uint32_t AMoyenne, uint32_t AAnnotation) override {
        Changer(u"Proposee"_s, AMoyenne, AAnnotation,
                [&](TypeMoyenneEleveSaisie &m) { m.NumeroAnnotationProposee = AAnnotation; });
    }
    void ModifierNumeroAnnotationDeliberee(uint32_t AMoyenne, uint32_t AAnnotation) override {
        Changer(u"Deliberee"_s, AMoyenne, AAnnotation,
                [&](TypeMoyenneEleveSaisie &m) { m.NumeroAnnotationDeliberee = AAnnotation; });
    }
    void Installer() {
        InstallerExtension(FBase, IServiceMoyenneEleveSaisiePatch::IID,
                           TPtr<IInterface>(static_cast<IServiceMoyenneEleveSaisiePatch *>(this)));
    }

private:
    template <class F>
    void Changer(const QString &AQuoi, uint32_t AMoyenne, uint32_t AAnnotation, F &&AChanger) {
        Appels << u"%1 %2 %3"_s.arg(AQuoi).arg(AMoyenne).arg(AAnnotation);
        if (AMoyenne == Leve) throw EListError(u"panne"_s);
        TypeMoyenneEleveSaisie m = FBase.XiMoyenneEleveSaisie->GetExistant(AMoyenne);
        AChanger(m);
        FBase.XiMoyenneEleveSaisie->ModifierArticleXi(AMoyenne, m);
    }
    TBaseViVur &FBase;
};

// ConvertirAvisReligionEnAnnotations [147], below 2017, for a program distributed in Italy
// only: an average with a religion opinion takes the grade of the same rank as both its
// annotations; one without opinion keeps its own; a failure ends the walk there.
TEST(PatchsNotation, AvisDeReligionEnAnnotations147) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    TXiAnnotation &annotations = *base.XiAnnotation;
    using O = TypeOrigineCreationAnnotation;
    for (int o = int(O::OCA_Italie_Insuffisant); o <= int(O::OCA_Italie_Excellent); ++o) {
        if (annotations.NumeroAnnotationDOrigine(O(o)) != 0) continue;
        TypeAnnotation a{};
        a.OrigineCreation = O(o);
        a.GenreAnnotation = tga_Religion;
        a.Abreviation = a.Libelle = u"A%1"_s.arg(o);
        a.Ordre = 100 + o;
        ASSERT_NE(CreerSansControle(annotations, a), 0u) << o;
    }
    const auto moyenne = [&](TypeAvisReligionItalie AAvis) {
        TypeMoyenneEleveSaisie m{};
        // One average per pupil: the table's key is the pupil, the period and the subject.
        m.NumeroEleve = base.XiMoyenneEleveSaisie->NombreArticles() + 1;
        m.AvisReligion = AAvis;
        m.NumeroAnnotationProposee = m.NumeroAnnotationDeliberee = 0;
        return CreerSansControle(*base.XiMoyenneEleveSaisie, m);
    };
    const uint32_t bon = moyenne(tARI_Bon), excellent = moyenne(tARI_Excellent);
    const uint32_t sans = moyenne(tARI_NonPrecise);
    ASSERT_NE(sans, 0u);
    const auto service = Creer<TFauxServiceMoyennes>(base);
    service->Installer();
    const auto annotationsDe = [&](uint32_t AMoyenne) {
        const TypeMoyenneEleveSaisie &m = base.XiMoyenneEleveSaisie->GetExistant(AMoyenne);
        return std::pair{m.NumeroAnnotationProposee, m.NumeroAnnotationDeliberee};
    };

    // A program for France changes nothing, nor one for Italy from 2017 on.
    const QStringList lus = MessagesLecture(base, TypeVersion{26}, false, FRANCE);
    ASSERT_TRUE(base.XiMoyenneEleveSaisie->Existe(bon)) << lus.join(u'\n').toStdString();
    MessagesLecture(base, TypeVersion{2017, 0, 0, 0}, false, ITALIE);
    EXPECT_TRUE(service->Appels.isEmpty()) << service->Appels.join(u';').toStdString();

    // The first average raises: the walk ends there, the reading goes on.
    service->Leve = bon;
    EXPECT_NO_THROW(MessagesLecture(base, TypeVersion{26}, false, ITALIE));
    EXPECT_EQ(service->Appels, QStringList{u"Proposee %1 %2"_s.arg(bon).arg(
                                   annotations.NumeroAnnotationDOrigine(O::OCA_Italie_Bon))});
    EXPECT_EQ(annotationsDe(excellent), (std::pair{0u, 0u}));

    service->Leve = 0;
    MessagesLecture(base, TypeVersion{26}, false, ITALIE);
    const uint32_t aBon = annotations.NumeroAnnotationDOrigine(O::OCA_Italie_Bon);
    const uint32_t aExcellent = annotations.NumeroAnnotationDOrigine(O::OCA_Italie_Excellent);
    EXPECT_EQ(annotationsDe(bon), (std::pair{aBon, aBon}));
    EXPECT_EQ(annotationsDe(excellent), (std::pair{aExcellent, aExcellent}));
    EXPECT_EQ(annotationsDe(sans), (std::pair{0u, 0u}));
}

} // namespace
