/*
 * Exercises the services for recesses, time labels and sequences of the school day, then the
 * timetable grid that edits those labels. The fixture creates the services on a fresh base and
 * registers them in a list, from which each test fetches them by interface. Grille sets the shape
 * of the day first, because the number of rows, the default times and the search for a free place
 * all depend on it. Effects are read back from the base's tables, and calls that must change
 * nothing are framed by two snapshots.
 */
#include "services/calendrier/ServiceLibelleHoraire.h"
#include "services/calendrier/ServiceLibellesHorairesGrille.h"
#include "services/calendrier/ServiceRecreation.h"
#include "services/calendrier/ServiceSequence.h"
#include "services/calendrier/ServiceSequenceHoraire.h"
#include "services/socle/ResultatOperationTableau.h"
#include "services/support/InstantaneBase.h"

#include "calc/contrats/ExceptionsServices.h"
#include "calc/grilles/GrillesVuz.h"

#include "school/BaseEcoleEssai.h"
#include "school/base/BaseViVur.h"
#include "school/parametres/ParametresConfiguration.h"
#include "school/parametres/ParametresGrille.h"

#include "data/tables/coeur/CustomXi.h"

#include "core/dates/Times.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/services/ListeProxiesServicesInvocables.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// A TDateTime counts in days, so a minute is 1/1440 and 8 * 60 * Minute is eight in the morning, a
// third of a day.
constexpr TDateTime Minute = 1.0 / (24 * 60);

// Holds the base and the list of services, each tied to the other: the services are built on the
// base, and the base has a plain pointer to the list. Members are destroyed in reverse order, the
// list first, so the destructor has to undo both ties itself.
struct TEssaiHoraires : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;

    TEssaiHoraires() {
        Base->SetListeProxies(&Liste);
        ::Creer<TServiceRecreation>(&Liste, Base.get());
        ::Creer<TServiceLibelleHoraire>(&Liste, Base.get());
        ::Creer<TServiceSequenceHoraire>(&Liste, Base.get());
        ::Creer<TServiceSequence>(&Liste, Base.get());
    }
    ~TEssaiHoraires() override {
        // The services go while the base they were built on is still alive; then the base drops
        // its pointer, since the list is destroyed before it.
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
    template <class I> TPtr<I> Service() { return Liste.GetService<I>(); }

    // A day of APlaces places, APlacesParSequence to a sequence, sequences of an hour.
    void Grille(uint32_t APlaces, uint32_t APlacesParSequence) {
        // The places must divide evenly: 8 by 2 gives 4 sequences and 8 places back, but 9 by 2
        // would also give 4 sequences and fail the check. A failed ASSERT only leaves this helper,
        // so the test itself would carry on.
        TParametresGrille &g = *Base->ParametresGrille;
        g.SetPlacesParSequence(APlacesParSequence);
        g.SetSequencesParJour(APlaces / APlacesParSequence);
        g.SetDureeSequence(60 * Minute);
        ASSERT_EQ(g.GetPlacesParJour(), APlaces);
    }
    // A user recess at that place.
    uint32_t Recreation(uint32_t APlace, TypeOrigineCreationRecre AOrigine = OCR_Utilisateur) {
        uint32_t n = 0;
        Service<IServiceRecreation>()->Creer(QStringLiteral("R%1").arg(APlace), APlace, true,
                                             AOrigine, n);
        return n;
    }
    // The two predefined recesses, protected as the base's initial rows make them.
    std::pair<uint32_t, uint32_t> Predefinies(uint32_t AMatin, uint32_t AApresMidi) {
        const uint32_t m = Recreation(AMatin, OCR_Matin), a = Recreation(AApresMidi, OCR_ApresMidi);
        Base->XiRecreation->AjouterRecreationInitiale(m);
        Base->XiRecreation->AjouterRecreationInitiale(a);
        return {m, a};
    }
    uint32_t Place(uint32_t ARecreation) {
        return Base->XiRecreation->GetExistant(ARecreation).Place;
    }
    // Times are fractions of a day and don't compare exactly after sums, so they are rounded to
    // whole minutes first.
    static int32_t Minutes(TDateTime AHeure) { return int32_t(std::lround(AHeure / Minute)); }
};

TEST_F(TEssaiHoraires, RecreationPreexistanteChercheUnePlaceLibre) {
    Grille(8, 1);
    TXiRecreation &recreations = *Base->XiRecreation;
    // The predefined recesses, out of the way.
    const auto [matin, apresMidi] = Predefinies(101, 100);
    const TPtr<IServiceRecreation> service = Service<IServiceRecreation>();

    struct TCas {
        const char *Nom;
        std::vector<uint32_t> Prises; // places of user recesses
        uint32_t Demande;
        uint32_t Attendue;
        bool Supprime; // the user recess standing at Attendue deleted
    };
    // With eight places, the requests at 2 and 3 search upward and the request at 5 downward. With
    // 2 taken the recess goes to 3; with 5, 4 and 3 taken it goes to 2. When 3 to 8 are all taken
    // no place is free that way, so the user recess at 3 is deleted to make room.
    const TCas cas[] = {
        {"libre", {3}, 2, 2, false},
        {"montée", {2}, 2, 3, false},
        {"descente", {5, 4, 3}, 5, 2, false},
        {"tout pris vers le haut", {3, 4, 5, 6, 7, 8}, 3, 3, true},
        {"sa propre place", {}, 101, 101, false},
    };
    for (const TCas &c : cas) {
        SCOPED_TRACE(c.Nom);
        // Each case is undone afterwards, so the next starts again with the two predefined
        // recesses alone.
        FaireEtAnnuler(*Base, [&] {
            uint32_t occupante = 0;
            for (const uint32_t p : c.Prises) {
                const uint32_t n = Recreation(p);
                // Stays 0 when the expected place was free, in which case there is no occupant to
                // check. Only the case with everything taken sets it.
                if (p == c.Attendue) occupante = n;
            }
            service->ModifierPlaceDePreexistante(matin, c.Demande);
            EXPECT_EQ(Place(matin), c.Attendue);
            if (occupante) {
                EXPECT_EQ(recreations.Existe(occupante), !c.Supprime);
            }
            // Two predefined recesses plus the user ones, less one if a recess was deleted: 2 + 6
            // - 1 = 7 in the case with everything taken.
            EXPECT_EQ(recreations.NombreArticles(), 2 + int32_t(c.Prises.size()) - c.Supprime);
        });
    }

    // Downward from 5 with 0 to 5 taken, 0 by the other predefined recess: the first
    // deletable one met going down is the user recess at 5.
    FaireEtAnnuler(*Base, [&] {
        service->ModifierPlace(apresMidi, 0);
        for (uint32_t p = 1; p <= 5; ++p) Recreation(p);
        // Read before the move, because afterwards place 5 belongs to the moved recess.
        const uint32_t a5 = recreations.NumeroDePlace(5);
        service->ModifierPlaceDePreexistante(matin, 5);
        EXPECT_EQ(Place(matin), 5u);
        EXPECT_FALSE(recreations.Existe(a5));
    });

    // Every place that way held by a predefined recess: refused, nothing moves.
    Grille(2, 1);
    // Done outside the undone block, so it holds for the rest of the test and keeps this recess
    // off places 0 and 1.
    service->ModifierPlace(apresMidi, 2);
    FaireEtAnnuler(*Base, [&] {
        service->ModifierPlace(matin, 50);
        Recreation(1);
        service->ModifierPlace(recreations.NumeroDePlace(1), 1);
        // Place 1 of a two-place day searches downward: 1 (user), 0 free.
        service->ModifierPlaceDePreexistante(matin, 1);
        EXPECT_EQ(Place(matin), 0u);
    });
    // Places 0 and 1 are now both held by protected recesses, so the downward search from 1 finds
    // nothing free and nothing it may delete.
    const uint32_t autre = Recreation(0);
    recreations.AjouterRecreationInitiale(autre);
    Recreation(1);
    recreations.AjouterRecreationInitiale(recreations.NumeroDePlace(1));
    // Caught by hand rather than with EXPECT_THROW so that the message can be checked too;
    // ADD_FAILURE covers the case where nothing is thrown.
    try {
        service->ModifierPlaceDePreexistante(matin, 1);
        ADD_FAILURE() << "accepté";
    } catch (const EErreurAnormale &e) {
        EXPECT_EQ(e.Message(),
                  "Problème pour trouver une nouvelle place à une récréation pré-définie");
    }
    // Still the very first place: the move to 50 was undone with its block, and the refused call
    // moved nothing.
    EXPECT_EQ(Place(matin), 101u);
}

TEST_F(TEssaiHoraires, SuppressionDesRecreations) {
    TXiRecreation &recreations = *Base->XiRecreation;
    const uint32_t matin = Predefinies(2, 6).first;
    const uint32_t utilisateur = Recreation(40);
    const TPtr<IServiceRecreation> service = Service<IServiceRecreation>();
    EXPECT_THROW(service->Supprimer(matin), EResultat);
    // Number 0 has no row, which is a different error from the refusal to delete a protected
    // recess.
    EXPECT_THROW(service->Supprimer(0), EExceptionArticleInexistant);
    const uint32_t tableau[] = {utilisateur, matin};
    // In this mode the error comes back as a result instead of being thrown, and the deletion that
    // succeeded before it is kept.
    const TPtr<IResultat> r = service->SupprimerTableau(tableau, OOT_ContinuerSiErreur);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->EstErreur());
    EXPECT_FALSE(recreations.Existe(utilisateur));
    EXPECT_TRUE(recreations.Existe(matin));
}

TEST_F(TEssaiHoraires, LibellesHorairesParDefautEtRemplissage) {
    Grille(8, 2);
    TXiLibelleHoraire &libelles = *Base->XiLibelleHoraire;
    const TPtr<IServiceLibelleHoraire> service = Service<IServiceLibelleHoraire>();

    // Without a time: the rows only, no configuration change.
    const TDateTime midi =
        Base->ParametresConfiguration->GetHeureLimitePriseEnCompteAbsenceDemiPension(RepasMidi);
    service->InitialiserParDefaut(0);
    // Places 0 to 8, each with a start and an end: 9 * 2 = 18 rows.
    EXPECT_EQ(libelles.NombreArticles(), 18);
    EXPECT_EQ(libelles.GetHoraire(H_Debut, 8), 0.0);
    EXPECT_EQ(
        Base->ParametresConfiguration->GetHeureLimitePriseEnCompteAbsenceDemiPension(RepasMidi),
        midi);

    // A second call fills the existing rows again instead of adding to them. Sequences of 60
    // minutes with two places give half an hour a place, so place 3 starts at 8:00 + 3 * 30
    // minutes = 9:30 and place 8 ends at 12:30.
    service->InitialiserParDefaut(8 * 60 * Minute);
    EXPECT_EQ(libelles.NombreArticles(), 18);
    EXPECT_EQ(Minutes(libelles.GetHoraire(H_Debut, 3)), 9 * 60 + 30);
    EXPECT_EQ(Minutes(libelles.GetHoraire(H_Fin, 3)), 10 * 60);
    EXPECT_EQ(Minutes(libelles.GetHoraire(H_Fin, 8)), 12 * 60 + 30);
    // With two places to a sequence, even places open one and show their start, and odd places
    // close one and show their end.
    for (uint32_t p = 0; p <= 8; ++p) {
        EXPECT_EQ(libelles.GetAffichageEcran(H_Debut, p), p % 2 == 0) << p;
        EXPECT_EQ(libelles.GetAffichageImpression(H_Fin, p), p % 2 == 1) << p;
    }

    // An entry with shifting: the start of place 2 stays, every later time moves.
    const TDateTime debut2 = libelles.GetHoraire(H_Debut, 2);
    ASSERT_EQ(Minutes(libelles.GetHoraire(H_Fin, 2)), 9 * 60 + 30);
    // Place 2 ended at 9:30, so 9:45 is a shift of 15 minutes. Place 3 then starts at 9:45, and
    // the end of place 8 goes from 12:30 to 12:45.
    service->Remplir(H_Fin, 2, true, true, 9 * 60 * Minute + 45 * Minute);
    EXPECT_EQ(libelles.GetHoraire(H_Debut, 2), debut2);
    EXPECT_EQ(Minutes(libelles.GetHoraire(H_Fin, 2)), 9 * 60 + 45);
    EXPECT_EQ(Minutes(libelles.GetHoraire(H_Debut, 3)), 9 * 60 + 45);
    EXPECT_EQ(Minutes(libelles.GetHoraire(H_Fin, 8)), 12 * 60 + 45);
    // The row also stores the time as text, which has to follow the shifted value.
    EXPECT_EQ(libelles.Get(libelles.NumeroDeLibelleHoraire(3, H_Debut))->StrHoraire,
              FormatHeureLocale(libelles.GetHoraire(H_Debut, 3)));
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    // The same entry again is a shift of zero and must leave every row as it is.
    service->Remplir(H_Fin, 2, true, true, 9 * 60 * Minute + 45 * Minute);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());

    // A pair without a row: refused, and a fill that meets one changes nothing.
    EXPECT_THROW(service->ModifierHoraire(H_Debut, 9, 0), Exception);
    // The day grows to ten places while the rows still stop at 8. A fill from place 0 can write
    // many rows before it meets a missing one, and none of those writes may remain.
    Grille(10, 2);
    const TInstantaneBase avantRefus = TInstantaneBase::Prendre(*Base);
    try {
        service->Remplir(H_Debut, 0, false, false, 7 * 60 * Minute);
        ADD_FAILURE() << "accepté";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), "Position-Place incorrects");
    }
    EXPECT_EQ(TInstantaneBase::Difference(avantRefus, TInstantaneBase::Prendre(*Base)), QString());
}

TEST_F(TEssaiHoraires, HeuresPleinesLApresMidi) {
    Grille(8, 2);
    Base->ParametresGrille->SetAvecHeuresPleinesApresMidi(true);
    Base->ParametresGrille->SetFinDemiPension(5);
    TXiLibelleHoraire &libelles = *Base->XiLibelleHoraire;
    const TPtr<IServiceLibelleHoraire> service = Service<IServiceLibelleHoraire>();
    service->InitialiserParDefaut(0);
    service->Remplir(H_Debut, 0, false, false, 8 * 60 * Minute);
    // The afternoon counts its sequences from place 5, the end of the midday break, so the pairs
    // are 5-6 and 7-8. Starts show on odd places here, the reverse of the morning.
    for (uint32_t p = 5; p <= 8; ++p) {
        EXPECT_EQ(libelles.GetAffichageEcran(H_Debut, p), p == 5 || p == 7) << p;
        EXPECT_EQ(libelles.GetAffichageEcran(H_Fin, p), p == 6 || p == 8) << p;
    }
    // Place 4 would open a pair with 5, but 5 already opens the afternoon. Its end is therefore
    // shown in print, though not on screen.
    EXPECT_TRUE(libelles.GetAffichageImpression(H_Fin, 4));
    EXPECT_FALSE(libelles.GetAffichageEcran(H_Fin, 4));
}

TEST_F(TEssaiHoraires, LibellesDesSequences) {
    Grille(8, 2);
    TXiSequenceHoraire &sequences = *Base->XiSequenceHoraire;
    const TPtr<IServiceSequenceHoraire> service = Service<IServiceSequenceHoraire>();
    service->RemplirSequencesParDefaut();
    ASSERT_EQ(sequences.NombreArticles(), 4);
    TypeSequenceHoraire s;
    ASSERT_TRUE(sequences.LireSequenceHoraire(3, s));
    // Sequences are numbered from 0 and their default codes from 1, so the last of the four,
    // number 3, reads 4.
    EXPECT_EQ(s.Code, "4");
    EXPECT_TRUE(s.AffichageEcran && s.AffichageImpression);
    service->ModifierCode(3, QStringLiteral("M4"));
    ASSERT_TRUE(sequences.LireSequenceHoraire(3, s));
    EXPECT_EQ(s.Code, "M4");
    try {
        // Four sequences run from 0 to 3, so 4 is the first number past the end.
        service->ModifierAffichageEcran(4, false);
        ADD_FAILURE() << "accepté";
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(), "Sequence incorrecte");
    }

    // The 99 and 7 do not decide where this model lands: being first in the list, it serves
    // sequence 0. A list shorter than the day still leaves four rows.
    const TypeSequenceHoraire modele{99, 7, QStringLiteral("A"), false, true};
    service->InitialiserSequencesDepuis(std::span(&modele, 1));
    ASSERT_EQ(sequences.NombreArticles(), 4);
    ASSERT_TRUE(sequences.LireSequenceHoraire(0, s));
    EXPECT_EQ(s.Code, "A");
    EXPECT_FALSE(s.AffichageEcran);
    EXPECT_TRUE(s.AffichageImpression);
    const TypeSequenceHoraire defaut = sequences.Defaut();
    // An empty list is valid: the four rows remain and sequence 0 loses code A for the table's
    // default.
    service->InitialiserSequencesDepuis({});
    ASSERT_EQ(sequences.NombreArticles(), 4);
    ASSERT_TRUE(sequences.LireSequenceHoraire(0, s));
    EXPECT_EQ(s.Code, defaut.Code);
    EXPECT_EQ(s.AffichageEcran, defaut.AffichageEcran);
}

TEST_F(TEssaiHoraires, SequencesGardentLeurIdentifiant) {
    TXiSequence &sequences = *Base->XiSequence;
    const TPtr<IServiceSequence> service = Service<IServiceSequence>();
    uint32_t n = 0;
    service->Creer(QStringLiteral("S1"), 2, 0, n);
    EXPECT_EQ(sequences.GetExistant(n).DureeSequence, 0u);
    const uint32_t ident = sequences.GetExistant(n).Ident;
    // Carries an identifier that is not the row's. The service puts the stored one back into the
    // caller's record as well, so record and row agree after the call.
    TypeSequence remplacement{ident + 1000, QStringLiteral("S2"), 4, 3};
    service->Modifier(n, remplacement);
    EXPECT_EQ(remplacement.Ident, ident);
    EXPECT_EQ(sequences.GetExistant(n).Ident, ident);
    EXPECT_EQ(sequences.GetExistant(n).CodeSequence, "S2");
    EXPECT_THROW(service->Supprimer(0), EExceptionArticleInexistant);
    service->Supprimer(n);
    // The number is no longer valid once the row is deleted, so a late change is refused instead
    // of bringing the row back.
    EXPECT_THROW(service->Modifier(n, remplacement), EExceptionArticleInexistant);
}

} // namespace

// A grid's edits of its time axis reach the rows through the base's label services, with
// their refusals; a text that is no time of day writes nothing.
TEST_F(TEssaiHoraires, LesGrillesModifientLeursLibelles) {
    Grille(8, 2);
    ::Creer<TServiceLibellesHorairesGrille>(&Liste, Base.get());
    // Grids reach the label service through the base's extensions, so it has to be registered
    // there before the grid edits anything.
    Base->DictionnaireExtensions().AjouterExtension(
        IServiceLibellesHorairesGrille::IID,
        TPtr<IInterface>(Service<IServiceLibellesHorairesGrille>()));
    Service<IServiceLibelleHoraire>()->InitialiserParDefaut(8 * 60 * Minute);
    Service<IServiceSequenceHoraire>()->RemplirSequencesParDefaut();
    TXiLibelleHoraire &libelles = *Base->XiLibelleHoraire;
    const TPtr<TInfoCommuneVuzEmploi> grille =
        ::Creer<TInfoCommuneVuzEmploi>(*Base, std::span<const TPtr<IInterface>>());

    // The first argument picks the edge of the place, false for its start and true for its end.
    grille->SetLibelleHoraire(false, 3, QStringLiteral("9h40"));
    EXPECT_EQ(Minutes(libelles.GetHoraire(H_Debut, 3)), 9 * 60 + 40);
    EXPECT_EQ(grille->LibelleHoraire(false, 3), FormatHeureLocale(9 * 60 * Minute + 40 * Minute));
    // The day's end is the last row's end.
    grille->SetLibelleHoraire(true, 7, QStringLiteral("12h50"));
    EXPECT_EQ(Minutes(libelles.GetHoraire(H_Fin, 7)), 12 * 60 + 50);
    EXPECT_EQ(grille->LibelleHoraire(true, 7), FormatHeureLocale(12 * 60 * Minute + 50 * Minute));

    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    grille->SetLibelleHoraire(false, 3, QStringLiteral("midi"));
    // Written like a time but beyond the 24 hours of a day, so it is ignored just like plain text.
    grille->SetLibelleHoraire(false, 3, QStringLiteral("25h00"));
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());
    // The text is a correct time this time, but place 9 has no row. The service's refusal passes
    // through the grid as an exception.
    EXPECT_THROW(grille->SetLibelleHoraire(false, 9, QStringLiteral("9h00")), Exception);
    EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString());

    grille->SetLibelleSequence(1, QStringLiteral("M2"));
    EXPECT_EQ(grille->LibelleSequence(1, false), "M2");
    // The day has sequences 0 to 3, so 4 is refused here as it is by the sequence service itself.
    EXPECT_THROW(grille->SetLibelleSequence(4, QStringLiteral("S5")), Exception);
    // The dictionary holds a pointer to the service, so the entry is removed before the fixture
    // empties the list and lets go of the base.
    Base->DictionnaireExtensions().SupprimerExtension(IServiceLibellesHorairesGrille::IID);
}
