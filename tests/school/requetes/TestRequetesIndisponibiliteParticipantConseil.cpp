/*
 * Checks how the stored unavailability rows of a council participant are turned into a bit set of
 * places. Indispo writes rows as ranges of places, PlacesIndisponibles merges those that match the
 * session, genre and participant into the caller's set, and Bits turns that set back into a list
 * that can be compared. The query only adds bits, so a test that wants a clean answer must start
 * from an empty set.
 */
#include "school/requetes/RequetesIndisponibiliteParticipantConseil.h"

#include "school/conseils/ConseilsEssai.h"
#include "school/conseils/IndisponibiliteParticipantConseil.h"
#include "school/professeurs/Professeur.h"
#include "school/types/Conseil.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {
struct TPlacesParticipantEssai : ::testing::Test, TConseilsEssai {
    // R and Prof are initialised from Base, which comes from the base class and so is built before
    // them.
    TRequetesIndisponibiliteParticipantConseil &R =
        *Base->RequetesIndisponibiliteParticipantConseil;
    uint32_t Prof = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Martin"_s, u"Paul"_s));
    // ADebut and AFin are both included: 3 to 3 is one place and 10 to 12 is three. An AProf of 0
    // stands for Prof.
    void Indispo(uint32_t ASession, uint32_t ADebut, uint32_t AFin, uint32_t AProf = 0) {
        Base->XiIndisponibiliteParticipantConseil->Creer(TypeIndisponibiliteParticipantConseil{
            0, ASession, ADebut, AFin, PC_Professeur, AProf ? AProf : Prof});
    }
    // Tests the places in increasing order, so expected lists must be sorted.
    static std::vector<uint32_t> Bits(const TypeBitSetPlacesConseil &APlaces) {
        std::vector<uint32_t> r;
        for (uint32_t p = 0; p < NombrePlacesBitSetConseil; ++p)
            if (TMethodesBitSet::BitIsIncluded(uint16_t(p), APlaces.data())) r.push_back(p);
        return r;
    }
};
} // namespace

TEST_F(TPlacesParticipantEssai, PlacesIndisponibles) {
    const uint32_t s1 = Session(u"Trimestre 1"_s), s2 = Session(u"Trimestre 2"_s);
    const uint32_t autre = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"Petit"_s, u"Léa"_s));
    Indispo(s1, 3, 3);
    Indispo(s1, 10, 12);
    Indispo(s2, 20, 21);
    // Belongs to another teacher in the same session; 40 and 41 must not appear in any answer for
    // Prof.
    Indispo(s1, 40, 41, autre);
    Indispo(s2, 9, 8); // ends before it begins

    // Session 0 means no filter on the session and gathers the rows of both; the reversed row 9 to
    // 8 adds nothing to either.
    const struct {
        uint32_t session;
        std::vector<uint32_t> attendu;
    } cas[] = {
        {0, {3, 10, 11, 12, 20, 21}},
        {s1, {3, 10, 11, 12}},
        {s2, {20, 21}},
    };
    for (const auto &c : cas) {
        TypeBitSetPlacesConseil places{};
        R.PlacesIndisponibles(c.session, PC_Professeur, Prof, places);
        EXPECT_EQ(Bits(places), c.attendu) << c.session;
    }
    // Bits already set stay; another genre with the same number has nothing.
    TypeBitSetPlacesConseil places{};
    TMethodesBitSet::IncludeBit(100, places.data());
    R.PlacesIndisponibles(s1, PC_Eleve, Prof, places);
    EXPECT_EQ(Bits(places), std::vector<uint32_t>({100}));
}

TEST_F(TPlacesParticipantEssai, LigneEndommagee) {
    // A last place of $FFFFFFFF fills the set to its end, neither wrapping nor writing past it.
    const uint32_t s = Session(u"Trimestre 1"_s);
    // Only 16380 to 16383 fit, so four bits are expected from this row.
    Indispo(s, 16380, 0xFFFFFFFF);
    // Begins beyond the last place, 16383, and must leave no trace.
    Indispo(s, 20000, 20010);
    TypeBitSetPlacesConseil places{};
    R.PlacesIndisponibles(s, PC_Professeur, Prof, places);
    EXPECT_EQ(Bits(places), std::vector<uint32_t>({16380, 16381, 16382, 16383}));
}
