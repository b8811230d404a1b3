#include "verify/patchs/FauxServicesPatchs.h"

#include "verify/contrats/ServiceHistoriqueVerifie.h"

#include "school/communication/InternetActualiteReponse.h"
#include "school/cours/RelationSimulationMatiere.h"
#include "school/familles/Historique.h"
#include "school/previsionnel/RelationEleveClassePrev.h"
#include "school/previsionnel/RelationIncompatibiliteEleveClassePrev.h"
#include "school/previsionnel/RelationSimulationClassePrev.h"
#include "school/professeurs/ParcoursEducatif.h"
#include "school/professeurs/Professeur.h"
#include "school/professeurs/RelationCoordinateurPoleDisciplinaire.h"
#include "school/suivi/RelationSpecialiteOption.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The services of this area, each call noted; the numbers of Leves raise.
class TFauxServicesOrphelins : public TObjetInterfacable,
                               public IServiceRelationSpecialiteOptionPatch,
                               public IServiceParcoursEducatifPatch,
                               public IServicePoleDisciplinairePatch,
                               public IServiceHistoriqueVerifie {
    TAV_INTERFACES(TFauxServicesOrphelins, TObjetInterfacable,
                   IServiceRelationSpecialiteOptionPatch, IServiceParcoursEducatifPatch,
                   IServicePoleDisciplinairePatch, IServiceHistoriqueVerifie)
public:
    explicit TFauxServicesOrphelins(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    TCardinalDynArray Leves;
    bool TableauLeve = false;

    void Supprimer(uint32_t ANumero) override {
        Appels << u"Supprimer %1"_s.arg(ANumero);
        if (Leves.contains(ANumero)) throw EListError(u"panne"_s);
        FBase.XiRelationSpecialiteOption->SupprimerNumeros(TCardinalDynArray{ANumero});
    }
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ANumeros,
                                     TypeOptionOperationTableau AOption) override {
        Appels << u"SupprimerTableau %1 option %2"_s.arg(ANumeros.size()).arg(int(AOption));
        if (TableauLeve) throw EListError(u"panne"_s);
        for (const uint32_t n : ANumeros)
            FBase.XiParcoursEducatif->SupprimerNumeros(TCardinalDynArray{n});
        const TPtr<TResultatTableauEssai> r =
            Creer<TResultatTableauEssai>(int32_t(ANumeros.size()), QList<uint32_t>{});
        return TPtr<IResultat>(static_cast<IResultat *>(r.get()));
    }
    void SupprimerCoordinateurDeTousPoles(uint32_t ACoordinateur) override {
        Appels << u"SupprimerCoordinateurDeTousPoles %1"_s.arg(ACoordinateur);
    }
    void Modifier(uint32_t ANumero, TypeHistorique &AHistorique) override {
        Appels << u"Modifier %1 %2"_s.arg(ANumero).arg(int(AHistorique.EstPere));
        FBase.XiHistorique->ModifierArticleXi(ANumero, AHistorique);
    }
    void ModifierIdentPere(uint32_t, uint32_t) override {}
    void Installer() {
        InstallerExtension(
            FBase, IServiceRelationSpecialiteOptionPatch::IID,
            TPtr<IInterface>(static_cast<IServiceRelationSpecialiteOptionPatch *>(this)));
        InstallerExtension(FBase, IServiceParcoursEducatifPatch::IID,
                           TPtr<IInterface>(static_cast<IServiceParcoursEducatifPatch *>(this)));
        InstallerExtension(FBase, IServicePoleDisciplinairePatch::IID,
                           TPtr<IInterface>(static_cast<IServicePoleDisciplinairePatch *>(this)));
        InstallerExtension(FBase, IServiceHistoriqueVerifie::IID,
                           TPtr<IInterface>(static_cast<IServiceHistoriqueVerifie *>(this)));
    }

private:
    TBaseViVur &FBase;
};

uint32_t Parcours(TBaseEcoleEssai &ABase, TypeGenreRessource AGenre, double ADate) {
    TypeParcoursEducatif p{};
    p.GenreRessourceParcours = AGenre;
    p.NumeroRessource = 1;
    p.Date = ADate;
    return CreerSansControle(*ABase.XiParcoursEducatif, p);
}

// SupprimerParcoursEducatifsDeClasse [112], on conversion: a class's event dated the day
// after the year goes through the grouped deletion; one on the year's last day at 18:00
// stays, as does a pupil's event outside the year; a deletion that raises is reported.
TEST(PatchsOrphelins, ParcoursDeClasse112) {
    for (const bool leve : {false, true}) {
        TBasePatchsEssai essai;
        TBaseEcoleEssai &base = *essai.Base;
        const double fin = TBasePatchsEssai::KDerniereDate;
        const uint32_t apres = Parcours(base, TypeGenreRessource::Classe, fin + 1);
        const uint32_t soir = Parcours(base, TypeGenreRessource::Classe, fin + 0.75);
        const uint32_t eleve = Parcours(base, TypeGenreRessource::Eleve, fin + 10);
        ASSERT_NE(eleve, 0u);
        const auto services = Creer<TFauxServicesOrphelins>(base);
        services->TableauLeve = leve;
        services->Installer();
        EXPECT_EQ(MessagesLecture(base, TypeVersion{2018}, true),
                  QStringList{leve ? u"Une erreur est survenue lors de la suppressions des "
                                     u"parcours de classe"_s
                                   : u"Parcours éducatifs de classe supprimés - (1 corrigées, "
                                     u"0 non corrigées)"_s});
        EXPECT_EQ(services->Appels, QStringList{u"SupprimerTableau 1 option 2"_s});
        EXPECT_EQ(base.XiParcoursEducatif->Get(apres) == nullptr, !leve);
        EXPECT_NE(base.XiParcoursEducatif->Get(soir), nullptr);
    }
}

// CorrigerRelationsSpecialiteOption [74], on conversion: a relation with a missing side is
// deleted, one whose deletion raises counts as not corrected, a whole one stays.
TEST(PatchsOrphelins, SpecialitesEtOptions74) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    const auto relation = [&](uint32_t ASpecialite, uint32_t AOption) {
        TypeRelationSpecialiteOption r{};
        r.NumeroSpecialite = ASpecialite;
        r.NumeroOption = AOption;
        return CreerSansControle(*base.XiRelationSpecialiteOption, r);
    };
    const uint32_t sansOption = relation(1, 0), sansSpecialite = relation(0, 2);
    const uint32_t entiere = relation(1, 2);
    const auto services = Creer<TFauxServicesOrphelins>(base);
    services->Leves = {sansSpecialite};
    services->Installer();
    EXPECT_EQ(
        MessagesLecture(base, TypeVersion{2018}, true),
        QStringList{u"RelationsSpecialiteOption incohérente - (1 corrigées, 1 non corrigées)"_s});
    EXPECT_EQ(base.XiRelationSpecialiteOption->Get(sansOption), nullptr);
    EXPECT_NE(base.XiRelationSpecialiteOption->Get(entiere), nullptr);
}

// CorrigerCoordinateursPolesDisciplinaires [88], from 25 to 25.0.1.1: the placeholder teacher
// is taken off every department; a real teacher stays coordinator. No message.
TEST(PatchsOrphelins, CoordinateursDesPoles88) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    const uint32_t vide = base.XiProfesseur->NumeroProfesseurVide();
    const uint32_t reel = base.XiProfesseur->NumeroProfesseurNonDesigne();
    ASSERT_NE(vide, reel);
    for (const uint32_t c : {vide, reel}) {
        TypeRelationCoordinateurPoleDisciplinaire r{};
        r.NumeroPoleDisciplinaire = 1;
        r.NumeroCoordinateur = c;
        ASSERT_NE(CreerSansControle(*base.XiRelationCoordinateurPoleDisciplinaire, r), 0u);
    }
    const auto services = Creer<TFauxServicesOrphelins>(base);
    services->Installer();
    EXPECT_TRUE(MessagesLecture(base, TypeVersion{25, 0, 1, 0}, false).isEmpty());
    EXPECT_EQ(services->Appels, QStringList{u"SupprimerCoordinateurDeTousPoles %1"_s.arg(vide)});
    services->Appels.clear();
    MessagesLecture(base, TypeVersion{25, 0, 1, 1}, false);
    EXPECT_TRUE(services->Appels.isEmpty());
}

// CorrigerHistoriques [91], on conversion with the debug option: a child row that names
// itself as father becomes a father; a row whose father is another stays a child.
TEST(PatchsOrphelins, HistoriquesBoucles91) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    // Rows of distinct pupils: the unique key holds the pupil.
    TypeHistorique h{};
    h.EstPere = true;
    h.NumeroEleve = 1;
    const uint32_t pere = CreerSansControle(*base.XiHistorique, h);
    const uint32_t identPere = base.XiHistorique->GetExistant(pere).Ident;
    h.EstPere = false;
    h.IdentHistoriquePere = identPere;
    h.NumeroEleve = 2;
    const uint32_t fils = CreerSansControle(*base.XiHistorique, h);
    h.IdentHistoriquePere = base.XiHistorique->SauverEtat().DernierIdent + 1;
    h.NumeroEleve = 3;
    const uint32_t boucle = CreerSansControle(*base.XiHistorique, h);
    ASSERT_EQ(base.XiHistorique->GetExistant(boucle).Ident,
              base.XiHistorique->GetExistant(boucle).IdentHistoriquePere);
    const auto services = Creer<TFauxServicesOrphelins>(base);
    services->Installer();
    {
        const TGardeOptionDebug garde(false);
        MessagesLecture(base, TypeVersion{2018}, true);
        EXPECT_TRUE(services->Appels.isEmpty());
    }
    const TGardeOptionDebug garde(true);
    EXPECT_TRUE(MessagesLecture(base, TypeVersion{2018}, true).isEmpty());
    EXPECT_EQ(services->Appels, QStringList{u"Modifier %1 1"_s.arg(boucle)});
    EXPECT_TRUE(base.XiHistorique->GetExistant(boucle).EstPere);
    EXPECT_FALSE(base.XiHistorique->GetExistant(fils).EstPere);
}

// A grouped deletion of one table's rows through the service I, noted in a journal that
// several services share; with Leve it raises before deleting.
template <class I, class T>
class TFauxSuppressionPrevisionnelle : public TObjetInterfacable, public I {
    TAV_INTERFACES(TFauxSuppressionPrevisionnelle, TObjetInterfacable, I)
public:
    TFauxSuppressionPrevisionnelle(TBaseViVur &ABase, TXiClientServeur<T> &ATable, QString ANom,
                                   QStringList &AJournal)
        : TObjetInterfacable(true), FBase(ABase), FTable(ATable), FNom(std::move(ANom)),
          FJournal(AJournal) {}
    bool Leve = false;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ANumeros,
                                     TypeOptionOperationTableau AOption) override {
        FJournal << u"%1 %2 option %3"_s.arg(FNom).arg(ANumeros.size()).arg(int(AOption));
        if (Leve) throw EListError(u"panne"_s);
        FTable.SupprimerNumeros(TCardinalDynArray(ANumeros.begin(), ANumeros.end()));
        return {};
    }
    void Installer() {
        InstallerExtension(FBase, I::IID, TPtr<IInterface>(static_cast<I *>(this)));
    }

private:
    TBaseViVur &FBase;
    TXiClientServeur<T> &FTable;
    QString FNom;
    QStringList &FJournal;
};

// NettoyerRelationsPrevisionnellesEleves [22], below 26.0.1.8: the four kinds of forecast
// rows of no simulation go, in their order, the last one written directly; the rows of
// simulation 3 stay. A failure of the second step ends the patch silently, the first step
// kept and the later ones not made.
TEST(PatchsOrphelins, RelationsPrevisionnellesSansSimulation22) {
    for (const bool leve : {false, true}) {
        TBasePatchsEssai essai;
        TBaseEcoleEssai &base = *essai.Base;
        TCardinalDynArray sans, avec;
        for (const uint32_t simulation : {0u, 3u}) {
            TCardinalDynArray &r = simulation == 0 ? sans : avec;
            TypeRelationEleveClassePrev e{};
            e.NumeroSimulation = simulation;
            e.NumeroEleve = 1;
            r.append(CreerSansControle(*base.XiRelationEleveClassePrev, e));
            TypeRelationIncompatibiliteEleveClassePrev i{};
            i.NumeroSimulation = simulation;
            i.NumeroEleve = 1;
            r.append(CreerSansControle(*base.XiRelationIncompatibiliteEleveClassePrev, i));
            TypeRelationSimulationClassePrev c{};
            c.NumeroSimulation = simulation;
            c.NumeroClassePrev = 1;
            r.append(CreerSansControle(*base.XiRelationSimulationClassePrev, c));
            TypeRelationSimulationMatiere m{};
            m.NumeroSimulation = simulation;
            m.NumeroMatiere = 1;
            r.append(CreerSansControle(*base.XiRelationSimulationMatiere, m));
        }
        ASSERT_FALSE(sans.contains(0u) || avec.contains(0u));
        QStringList journal;
        const auto eleves =
            Creer<TFauxSuppressionPrevisionnelle<IServiceRelationEleveClassePrevPatch,
                                                 TypeRelationEleveClassePrev>>(
                base, *base.XiRelationEleveClassePrev, u"Eleves"_s, journal);
        const auto incompatibles = Creer<
            TFauxSuppressionPrevisionnelle<IServiceRelationIncompatibiliteEleveClassePrevPatch,
                                           TypeRelationIncompatibiliteEleveClassePrev>>(
            base, *base.XiRelationIncompatibiliteEleveClassePrev, u"Incompatibles"_s, journal);
        const auto classes =
            Creer<TFauxSuppressionPrevisionnelle<IServiceRelationSimulationClassePrevPatch,
                                                 TypeRelationSimulationClassePrev>>(
                base, *base.XiRelationSimulationClassePrev, u"Classes"_s, journal);
        incompatibles->Leve = leve;
        eleves->Installer();
        incompatibles->Installer();
        classes->Installer();
        EXPECT_TRUE(MessagesLecture(base, TypeVersion{26, 0, 1, 7}, false).isEmpty());
        QStringList attendu{u"Eleves 1 option 0"_s, u"Incompatibles 1 option 0"_s};
        if (!leve) attendu << u"Classes 1 option 0"_s;
        EXPECT_EQ(journal, attendu);
        EXPECT_EQ(base.XiRelationEleveClassePrev->Get(sans[0]), nullptr);
        EXPECT_EQ(base.XiRelationIncompatibiliteEleveClassePrev->Get(sans[1]) == nullptr, !leve);
        EXPECT_EQ(base.XiRelationSimulationClassePrev->Get(sans[2]) == nullptr, !leve);
        EXPECT_EQ(base.XiRelationSimulationMatiere->Get(sans[3]) == nullptr, !leve);
        EXPECT_NE(base.XiRelationEleveClassePrev->Get(avec[0]), nullptr);
        EXPECT_NE(base.XiRelationIncompatibiliteEleveClassePrev->Get(avec[1]), nullptr);
        EXPECT_NE(base.XiRelationSimulationClassePrev->Get(avec[2]), nullptr);
        EXPECT_NE(base.XiRelationSimulationMatiere->Get(avec[3]), nullptr);
        journal.clear();
        MessagesLecture(base, TypeVersion{26, 0, 1, 8}, false);
        EXPECT_TRUE(journal.isEmpty());
    }
}

// The answers' grouped deletion, noted; with Leve it raises.
class TFauxServiceReponses : public TObjetInterfacable,
                             public IServiceInternetActualiteReponsePatch {
    TAV_INTERFACES(TFauxServiceReponses, TObjetInterfacable, IServiceInternetActualiteReponsePatch)
public:
    explicit TFauxServiceReponses(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    bool Leve = false;
    void Supprimer(std::span<const uint32_t> AReponses) override {
        Appels << u"Supprimer %1"_s.arg(AReponses.size());
        if (Leve) throw EListError(u"panne"_s);
        FBase.XiInternetActualiteReponse->SupprimerNumeros(
            TCardinalDynArray(AReponses.begin(), AReponses.end()));
    }
    void Installer() {
        InstallerExtension(
            FBase, IServiceInternetActualiteReponsePatch::IID,
            TPtr<IInterface>(static_cast<IServiceInternetActualiteReponsePatch *>(this)));
    }

private:
    TBaseViVur &FBase;
};

// NettoyerReponsesActualites [50], at any version: an answer without recipient goes, one
// with its recipient stays; the call is made with nothing gathered too; a failure abandons
// the reading, naming the patch; gathered rows without the service are reported once.
TEST(PatchsOrphelins, ReponsesSansDestinataire50) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    const auto reponse = [&](uint32_t ADestinataire) {
        TypeInternetActualiteReponse r{};
        r.NumeroInternetActualiteContenu = 1;
        r.NumeroInternetRelationActualitePublicIndividu = ADestinataire;
        return CreerSansControle(*base.XiInternetActualiteReponse, r);
    };
    const uint32_t perdue = reponse(0), lue = reponse(4);
    ASSERT_NE(perdue, 0u);
    ASSERT_NE(lue, 0u);
    EXPECT_EQ(MessagesLecture(base, TypeVersion{2018}, false),
              QStringList{u"Service IServiceInternetActualiteReponse absent"_s});
    const auto service = Creer<TFauxServiceReponses>(base);
    service->Installer();
    service->Leve = true;
    try {
        MessagesLecture(base, TypeVersion{2018}, false);
        ADD_FAILURE() << "no abandon";
    } catch (const EExceptionAbandonLecture &x) {
        EXPECT_EQ(x.Message(), u"Patch NettoyerReponsesActualites : panne"_s);
    }
    EXPECT_NE(base.XiInternetActualiteReponse->Get(perdue), nullptr);
    service->Leve = false;
    EXPECT_TRUE(MessagesLecture(base, TypeVersion{2018}, false).isEmpty());
    EXPECT_EQ(base.XiInternetActualiteReponse->Get(perdue), nullptr);
    EXPECT_NE(base.XiInternetActualiteReponse->Get(lue), nullptr);
    MessagesLecture(base, TypeVersion{2018}, false);
    EXPECT_EQ(service->Appels, (QStringList{u"Supprimer 1"_s, u"Supprimer 1"_s, u"Supprimer 0"_s}));
}

} // namespace
