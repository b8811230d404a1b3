/*
 * Checks two patches that run while a base is read, one completing the dates of agenda events and
 * one deleting the class councils' events. Each test fills a fresh base through Evenement,
 * installs the fake service as an extension, then calls MessagesLecture with a version below the
 * patch's bound. The fake carries out the requests on that same base, so results are read back
 * from the rows and, for deletions, from its call log. It must be installed before the reading
 * starts.
 */
#include "verify/patchs/FauxServicesPatchs.h"

#include "school/agenda/InternetEvenement.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The agenda's events, written into the base; the grouped deletion raises with Leve.
class TFauxServiceEvenement : public TObjetInterfacable, public IServiceInternetEvenementPatch {
    TAV_INTERFACES(TFauxServiceEvenement, TObjetInterfacable, IServiceInternetEvenementPatch)
public:
    explicit TFauxServiceEvenement(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    QStringList Appels;
    bool Leve = false;
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ANumeros,
                                     TypeOptionOperationTableau AOption) override {
        Appels << u"SupprimerTableau %1 option %2"_s.arg(ANumeros.size()).arg(int(AOption));
        // Raised after the call is logged but before any row is deleted, so a failed attempt
        // leaves the base as it was and a later reading finds the same events.
        if (Leve) throw EListError(u"panne"_s);
        for (const uint32_t n : ANumeros)
            FBase.XiInternetEvenement->SupprimerNumeros(TCardinalDynArray{n});
        return {};
    }
    void ModifierDateHeureDebut(uint32_t ANumero, double ADate) override {
        Ecrire(ANumero, &TypeInternetEvenement::DateHeureDebut, ADate);
    }
    void ModifierDateHeureFin(uint32_t ANumero, double ADate) override {
        Ecrire(ANumero, &TypeInternetEvenement::DateHeureFin, ADate);
    }
    void Installer() {
        InstallerExtension(FBase, IServiceInternetEvenementPatch::IID,
                           TPtr<IInterface>(static_cast<IServiceInternetEvenementPatch *>(this)));
    }

private:
    // One read-change-write shared by both date setters: the pointer to member picks the field,
    // and the whole row is written back so its other fields keep their values.
    void Ecrire(uint32_t ANumero, TDateTime TypeInternetEvenement::*AChamp, double ADate) {
        TypeInternetEvenement e = FBase.XiInternetEvenement->GetExistant(ANumero);
        e.*AChamp = ADate;
        FBase.XiInternetEvenement->ModifierArticleXi(ANumero, e);
    }
    TBaseViVur &FBase;
};

uint32_t Evenement(TBaseEcoleEssai &ABase, TypeGenreInternetEvenement AGenre, double ADebut,
                   double AFin) {
    TypeInternetEvenement e{};
    e.Titre = u"Évènement %1"_s.arg(ABase.XiInternetEvenement->NombreArticles() + 1);
    e.Genre = AGenre;
    e.DateHeureDebut = ADebut;
    e.DateHeureFin = AFin;
    return CreerSansControle(*ABase.XiInternetEvenement, e);
}

// Fractions of a day, for 8:00 and 10:00. 44500 + Huit is 8:00 on day 44500, while Huit alone has
// day 0, which stands here for a missing day.
constexpr double Huit = 8.0 / 24, Dix = 10.0 / 24;

// CorrigerDatesAgenda [131], below 2017: both days missing take the year's first day at their
// times; a missing end day takes the start's; a whole event is left alone.
TEST(PatchsAgenda, DatesDesEvenements131) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    const double premier = TBasePatchsEssai::KPremiereDate;
    const uint32_t sansJours = Evenement(base, GIE_Autres, Huit, Dix);
    const uint32_t sansFin = Evenement(base, GIE_Autres, 44500 + Huit, Dix);
    const uint32_t sansDebut = Evenement(base, GIE_Autres, Huit, 44600 + Dix);
    const uint32_t entier = Evenement(base, GIE_Autres, 44501 + Huit, 44501 + Dix);
    ASSERT_NE(entier, 0u);
    const auto service = Creer<TFauxServiceEvenement>(base);
    service->Installer();
    EXPECT_TRUE(MessagesLecture(base, TypeVersion{2016}, false).isEmpty());
    // Fetches the row again at each call, so it shows the dates as the reading left them.
    const auto jours = [&](uint32_t AEvenement) {
        const TypeInternetEvenement &e = base.XiInternetEvenement->GetExistant(AEvenement);
        return std::pair{e.DateHeureDebut, e.DateHeureFin};
    };
    EXPECT_EQ(jours(sansJours), (std::pair{premier + Huit, premier + Dix}));
    // The end held only 10/24 and takes day 44500 from the start. The comparison is exact, without
    // tolerance.
    EXPECT_EQ(jours(sansFin), (std::pair{44500 + Huit, 44500 + Dix}));
    EXPECT_EQ(jours(sansDebut), (std::pair{44600 + Huit, 44600 + Dix}));
    EXPECT_EQ(jours(entier), (std::pair{44501 + Huit, 44501 + Dix}));
}

// SupprimerEvenementsConseilDeClasse [110], below 27: the councils' events go, all or none;
// a deletion that raises abandons the reading, naming the patch.
TEST(PatchsAgenda, EvenementsDesConseils110) {
    TBasePatchsEssai essai;
    TBaseEcoleEssai &base = *essai.Base;
    const uint32_t conseil = Evenement(base, GIE_ConseilDeClasse, 44500, 44500);
    const uint32_t autre = Evenement(base, GIE_Autres, 44500, 44500);
    const auto service = Creer<TFauxServiceEvenement>(base);
    service->Leve = true;
    service->Installer();
    try {
        MessagesLecture(base, TypeVersion{26, 9}, false);
        // Reached only if the reading returns normally, which would mean the deletion's error was
        // swallowed.
        ADD_FAILURE() << "no abandon";
    } catch (const EExceptionAbandonLecture &x) {
        EXPECT_EQ(x.Message(), u"Patch SupprimerEvenementsConseilDeClasse : panne"_s);
    }
    service->Leve = false;
    // Second reading of the same base: the abandoned one deleted nothing, so the council's event
    // is still there to remove.
    EXPECT_TRUE(MessagesLecture(base, TypeVersion{26, 9}, false).isEmpty());
    // The log also holds the failed attempt, hence last(). The count of 1 shows that the other
    // event was not sent.
    EXPECT_EQ(service->Appels.last(), u"SupprimerTableau 1 option 0"_s);
    EXPECT_EQ(base.XiInternetEvenement->Get(conseil), nullptr);
    EXPECT_NE(base.XiInternetEvenement->Get(autre), nullptr);
}

} // namespace
