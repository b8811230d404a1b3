/*
 * Tests how reading a school base deletes or mends rows whose links or dates no longer hold: class
 * events past the year, options without a speciality, coordinators, history rows. Each test
 * creates its rows with CreerSansControle, installs one fake service over the same base, then
 * calls MessagesLecture with a version and a conversion flag. What is checked is the returned
 * messages, the calls noted in Appels and the rows left in the base. The fake must be installed
 * before the reading, and Leves or TableauLeve set by then decide which deletions raise.
 */
#include "verify/patchs/FauxServicesPatchs.h"

#include "verify/contrats/ServiceHistoriqueVerifie.h"

#include "school/familles/Historique.h"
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

    // The call is noted before the raise, so a failed deletion still appears in Appels while its
    // row stays in the base.
    void Supprimer(uint32_t ANumero) override {
        Appels << u"Supprimer %1"_s.arg(ANumero);
        if (Leves.contains(ANumero)) throw EListError(u"panne"_s);
        FBase.XiRelationSpecialiteOption->SupprimerNumeros(TCardinalDynArray{ANumero});
    }
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ANumeros,
                                     TypeOptionOperationTableau AOption) override {
        // Only the number of rows is noted, not which ones; a test must look in the base to know
        // what went.
        Appels << u"SupprimerTableau %1 option %2"_s.arg(ANumeros.size()).arg(int(AOption));
        // Raises before the loop, so a failed grouped deletion removes no row at all.
        if (TableauLeve) throw EListError(u"panne"_s);
        for (const uint32_t n : ANumeros)
            FBase.XiParcoursEducatif->SupprimerNumeros(TCardinalDynArray{n});
        const TPtr<TResultatTableauEssai> r =
            Creer<TResultatTableauEssai>(int32_t(ANumeros.size()), QList<uint32_t>{});
        return TPtr<IResultat>(static_cast<IResultat *>(r.get()));
    }
    // Noted only: the relations stay in the base, so a later reading meets the same rows again.
    void SupprimerCoordinateurDeTousPoles(uint32_t ACoordinateur) override {
        Appels << u"SupprimerCoordinateurDeTousPoles %1"_s.arg(ACoordinateur);
    }
    // The row is stored as the caller passes it; the note ends with 1 for a father and 0 for a
    // child.
    void Modifier(uint32_t ANumero, TypeHistorique &AHistorique) override {
        Appels << u"Modifier %1 %2"_s.arg(ANumero).arg(int(AHistorique.EstPere));
        FBase.XiHistorique->ModifierArticleXi(ANumero, AHistorique);
    }
    void ModifierIdentPere(uint32_t, uint32_t) override {}
    // One object answers for four services. Each cast picks the base class matching the IID it is
    // registered under, since with multiple inheritance these are distinct subobjects.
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

// Every event belongs to resource 1, so in these tests only the genre and the date tell the rows
// apart.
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
    // Each pass builds a new base, because the first one deletes the row that the second needs.
    for (const bool leve : {false, true}) {
        TBasePatchsEssai essai;
        TBaseEcoleEssai &base = *essai.Base;
        const double fin = TBasePatchsEssai::KDerniereDate;
        const uint32_t apres = Parcours(base, TypeGenreRessource::Classe, fin + 1);
        // Dates count days, with the time as fraction: 0.75 of 24 hours is 18:00. This value is
        // greater than fin and must still be kept, so the limit is the end of the last day, not
        // its first instant.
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
        // The count of 1 also covers the pupil's event: had it or the evening one been selected,
        // the size would be 2 or more. The call is the same whether it raises or not.
        EXPECT_EQ(services->Appels, QStringList{u"SupprimerTableau 1 option 2"_s});
        // The row is gone exactly when the deletion did not raise.
        EXPECT_EQ(base.XiParcoursEducatif->Get(apres) == nullptr, !leve);
        EXPECT_NE(base.XiParcoursEducatif->Get(soir), nullptr);
    }
}

// CorrigerRelationsSpecialiteOption [74], on conversion: a relation with a missing side is
// deleted, one whose deletion raises counts as not corrected, a whole one stays.
TEST(PatchsOrphelins, SpecialitesEtOptions74) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    // A side given as 0 is the missing one.
    const auto relation = [&](uint32_t ASpecialite, uint32_t AOption) {
        TypeRelationSpecialiteOption r{};
        r.NumeroSpecialite = ASpecialite;
        r.NumeroOption = AOption;
        return CreerSansControle(*base.XiRelationSpecialiteOption, r);
    };
    const uint32_t sansOption = relation(1, 0), sansSpecialite = relation(0, 2);
    const uint32_t entiere = relation(1, 2);
    const auto services = Creer<TFauxServicesOrphelins>(base);
    // Of the two incomplete relations one deletion succeeds and one raises, hence 1 corrected and
    // 1 not corrected below.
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
    // Both numbers must differ, or the single call expected below could not show that the second
    // teacher was spared.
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
    // The fake removed nothing, so the placeholder's relation is still there: the absence of calls
    // comes from the version, not from a base already corrected.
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
    // The link to the father holds his Ident, not his row number.
    h.IdentHistoriquePere = identPere;
    h.NumeroEleve = 2;
    const uint32_t fils = CreerSansControle(*base.XiHistorique, h);
    // Foresees the Ident the next row will receive: if the last one given is 7, the row gets 8 and
    // names 8 as its father. It must be read after fils is created and with no creation in
    // between; the assertion below confirms the loop.
    h.IdentHistoriquePere = base.XiHistorique->SauverEtat().DernierIdent + 1;
    h.NumeroEleve = 3;
    const uint32_t boucle = CreerSansControle(*base.XiHistorique, h);
    ASSERT_EQ(base.XiHistorique->GetExistant(boucle).Ident,
              base.XiHistorique->GetExistant(boucle).IdentHistoriquePere);
    const auto services = Creer<TFauxServicesOrphelins>(base);
    services->Installer();
    {
        // Without the debug option the reading must leave the loop untouched, which also keeps it
        // for the second reading. The block ends this guard before the next one is made.
        const TGardeOptionDebug garde(false);
        MessagesLecture(base, TypeVersion{2018}, true);
        EXPECT_TRUE(services->Appels.isEmpty());
    }
    const TGardeOptionDebug garde(true);
    EXPECT_TRUE(MessagesLecture(base, TypeVersion{2018}, true).isEmpty());
    // A single call, for the looping row, shows that the father and his true child were passed
    // over.
    EXPECT_EQ(services->Appels, QStringList{u"Modifier %1 1"_s.arg(boucle)});
    EXPECT_TRUE(base.XiHistorique->GetExistant(boucle).EstPere);
    EXPECT_FALSE(base.XiHistorique->GetExistant(fils).EstPere);
}

} // namespace
