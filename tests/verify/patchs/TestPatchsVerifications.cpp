#include "verify/patchs/ListePatcheursNetBaseDizudo.h"

#include "school/BaseEcoleEssai.h"
#include "verify/patchs/FauxServicesPatchs.h"

#include "school/classes/Calendrier.h"

#include "data/verification/ErreursVerification.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const TypeVersion KProgramme{2017, 0, 2, 10};

TPtr<TListePatcheursNetBaseDizudo> ListeVuz(TBaseEcoleEssai &ABase, const TypeVersion &AVersion) {
    return Creer<TListePatcheursNetBaseDizudo>(&ABase, AVersion, PKV_DIZUDO, FRANCE, KProgramme,
                                               FRANCE);
}

const TypePatcheur *Patcheur(const TListePatcheursNetBaseDizudo &AListe, const QString &ANom) {
    for (const TypePatcheur &p : AListe.Patcheurs())
        if (p.Nom == ANom) return &p;
    return nullptr;
}

// A lone calendar of rank 3: VerifierContinuiter [23] gives it rank 1 when the file is older
// than 27, under the list's node; at 27 and later the patch is not chosen and the reading
// writes nothing.
TEST(PatchsVerifications, RangDesCalendriersReparesALaLecture23) {
    struct TCas {
        TypeVersion Version;
        bool Corrige;
    };
    const TCas cas[] = {{{26, 0, 1, 9}, true}, {{27}, false}, {{2018}, false}};
    for (const TCas &c : cas) {
        TBasePatchsEssai essai;
        const TPtr<TBaseEcoleEssai> &base = essai.Base;
        const uint32_t k = base->XiCalendrier->Creer(TypeCalendrier{0, u"K3"_s, Personnalise, 3});
        const auto liste = ListeVuz(*base, c.Version);
        TPtr<IErreur> e;
        liste->Appliquer(e, false);
        const std::string nom = c.Version.EnChaine().toStdString();
        EXPECT_EQ(base->XiCalendrier->GetRang(k), c.Corrige ? 1u : 3u) << nom;
        if (!c.Corrige) {
            EXPECT_FALSE(e) << nom << TexteErreur(e).toStdString();
            continue;
        }
        ASSERT_TRUE(e) << nom;
        const auto fils = e->GetResultatsFils();
        ASSERT_EQ(fils.size(), 1) << nom;
        EXPECT_EQ(fils[0]->GetMessage(), u"TListePatcheursNetBaseDizudo"_s);
        EXPECT_TRUE(TexteErreur(e).contains(u"RÉSUMÉ CORRECTIONS"_s)) << nom;
    }
}

// A base with nothing to correct, read at a version that chooses every windowed check
// rerun and the patch without effect [21]: nothing is written.
TEST(PatchsVerifications, RienACorrigerRienEcrit21) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai *base = essai.Base.get();
    const TPtr<TFauxServicesPatchs> &patchs = essai.Patchs;
    const auto liste = ListeVuz(*base, TypeVersion{25, 0, 0, 0});
    const TypePatcheur *sansEffet = Patcheur(*liste, u"PatchSansEffet"_s);
    ASSERT_NE(sansEffet, nullptr);
    EXPECT_TRUE(liste->Selectionne(*sansEffet, false));
    TPtr<IErreur> e;
    liste->Appliquer(e, true);
    EXPECT_FALSE(e) << TexteErreur(e).toStdString();
    // The history purge [139] ran, and wrote nothing.
    EXPECT_EQ(patchs->Appels, QStringList{u"SupprimerRessourcesHistoriquesNonReferencees"_s});
}

// SupprimerRessourcesHistoriquesNonReferencees [139], below 2017.0.1.2: a purge that raises
// is dropped without a line and the reading goes on; without the service, one message.
TEST(PatchsVerifications, PurgeDesRessourcesHistoriques139) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    TPtr<IErreur> e;
    ListeVuz(*base, TypeVersion{2017, 0, 1, 1})->Appliquer(e, false);
    EXPECT_TRUE(TexteErreur(e).contains(u"Service IServiceHistorique absent"_s))
        << TexteErreur(e).toStdString();
    const auto patchs = Creer<TFauxServicesPatchs>(*base);
    patchs->Installer();
    patchs->TableauLeve = true;
    e = nullptr;
    ListeVuz(*base, TypeVersion{2017, 0, 1, 1})->Appliquer(e, false);
    EXPECT_FALSE(e) << TexteErreur(e).toStdString();
    EXPECT_EQ(patchs->Appels, QStringList{u"SupprimerRessourcesHistoriquesNonReferencees"_s});
    ListeVuz(*base, TypeVersion{2017, 0, 1, 2})->Appliquer(e, false);
    EXPECT_EQ(patchs->Appels.size(), 1);
}

} // namespace
