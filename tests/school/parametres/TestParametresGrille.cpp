/*
 * Exercises the block that holds a school's grid: places, sequences, working days and cycle
 * length, with the values derived from them. Tests set a block up through Configurer, call setters
 * or readers, then look at the changes recorded by the partner, the messages published and the
 * block's bytes. Champs gives the stored fields, Etat the same bytes followed by the derived
 * values. Configurer adds no recorded change and clears the messages, so what a test finds there
 * comes from its own calls.
 */
#include "school/parametres/ParametresGrille.h"

#include "core/dates/Calendrier.h"
#include "core/socle/Exceptions.h"
#include "school/parametres/BlocEssai.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using TGrilleEssai = TBlocEssai<TParametresGrille>;

// Takes the month first and the year last, unlike EncoderDate. In the default year 4 September is
// a Monday, so J(9, 4) to J(9, 10) is one week, Monday to Sunday.
TDateTime J(int32_t AMois, int32_t AJour, int32_t AAnnee = 2017) {
    return TMethodesCalendrier::EncoderDate(AAnnee, AMois, AJour);
}

// A grid set through its setters, nothing recorded: AJours working days from position 0.
void Configurer(TGrilleEssai &t, uint32_t APlaces, uint32_t ASequences, int32_t AJours,
                double ADuree = 1.0 / 24, TypeModeGrillesTav AMode = TMG_CycleHebdomadaire) {
    // Suspension silences the recording but not the publishing, which is why the messages are
    // cleared separately at the end.
    t.Partenaire->FSuspendues = true;
    TParametresGrille &g = *t.Bloc;
    g.SetPremierJourSemaine(2);
    g.SetGrillesTavEnCycle(AMode);
    g.SetPlacesParSequence(APlaces);
    g.SetSequencesParJour(ASequences);
    g.SetDureeSequence(ADuree);
    // Clear flags are written too, so a second call on the same block replaces the earlier week.
    // In weekly mode the cycle length follows the count of days; with TMG_CycleSansFeries the
    // caller sets it.
    for (int32_t i = 0; i < 7; ++i) g.SetJoursOuvres(i, i < AJours);
    t.Partenaire->FSuspendues = false;
    t.Publies.clear();
}

QList<uint32_t> Dimensions(TParametresGrille &g) {
    TypeInfoGrilleCalcul d;
    g.GetDimensions(d);
    return {d.SequencesParJour,    d.PlacesParSequence,    d.PlacesParJour,
            d.PlacesParJourMoins1, d.JoursOuvresParCycle,  d.JoursOuvresParCycleMoins1,
            d.PlacesParCycle,      d.PlacesParCycleMoins1, d.BitsetsParCycleMoins1,
            d.BitsetsParCycle};
}

} // namespace

TEST(ParametresGrille, ValeursDerivees) {
    struct Cas {
        uint32_t places, sequences;
        int32_t jours;
        QList<uint32_t> dimensions;
    };
    // First row: 8 sequences of 2 places make 16 a day, and 5 days make 80. The bitset figures
    // agree with dividing the places themselves by 32: 80 / 32 and 64 / 32 both give 2, hence 2
    // and 3, while 63 / 32 gives 1, hence 1 and 2. The row with 64 pins that boundary.
    const Cas cas[] = {
        {2, 8, 5, {8, 2, 16, 15, 5, 4, 80, 79, 2, 3}},
        {2, 8, 4, {8, 2, 16, 15, 4, 3, 64, 63, 2, 3}},
        {1, 9, 7, {9, 1, 9, 8, 7, 6, 63, 62, 1, 2}},
    };
    for (const Cas &c : cas) {
        TGrilleEssai t;
        Configurer(t, c.places, c.sequences, c.jours);
        EXPECT_EQ(Dimensions(*t.Bloc), c.dimensions) << c.places << "x" << c.sequences;
        EXPECT_EQ(t.Bloc->GetNombreJoursOuvresParSemaine(), uint32_t(c.jours));
    }
    // Minutes rounded half up after the step through single precision.
    struct CasMinutes {
        double duree;
        uint32_t places, sequence, place;
    };
    // 55 minutes over 2 places is 27.5, rounded to 28; 50 over 3 is 16.67, rounded to 17.
    const CasMinutes minutes[] = {
        {1.0 / 24, 1, 60, 60}, {55.0 / 1440, 2, 55, 28}, {50.0 / 1440, 3, 50, 17}};
    for (const CasMinutes &m : minutes) {
        TGrilleEssai t;
        Configurer(t, m.places, 8, 5, m.duree);
        EXPECT_EQ(t.Bloc->GetDureeSequenceEnMinutes(), m.sequence);
        EXPECT_EQ(t.Bloc->GetDureePlaceEnMinutes(), m.place);
        // The length as a fraction of a day is the plain quotient, compared exactly; the rounding
        // applies to the minutes.
        EXPECT_EQ(t.Bloc->GetDureePlace(), m.duree / m.places);
    }
}

// Without sequences the places keep their values; the working days are still counted.
TEST(ParametresGrille, SansSequenceLesPlacesRestent) {
    TGrilleEssai t;
    Configurer(t, 2, 8, 5);
    // From here the place totals are no longer recomputed: 16 and 80 remain from the five-day
    // setup, although six days of 16 would make 96. The weekly cycle length still moves to 6.
    t.Bloc->SetSequencesParJour(0);
    t.Bloc->SetJoursOuvres(5, true);
    EXPECT_EQ(t.Bloc->GetPlacesParJour(), 16u);
    EXPECT_EQ(t.Bloc->GetPlacesParCycle(), 80u);
    EXPECT_EQ(t.Bloc->GetNombreJoursOuvresParSemaine(), 6u);
    EXPECT_EQ(t.Bloc->GetSetOfJoursOuvres(), (TypeJoursSemaine{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(t.Bloc->GetJoursOuvresParCycle(), 6u);
}

// In weekly mode the recomputation sets the cycle length through its setter, recorded
// before the flag; the flag's change is then published.
TEST(ParametresGrille, ChangementDUnJourOuvre) {
    TGrilleEssai t;
    Configurer(t, 2, 8, 5);
    t.Bloc->SetJoursOuvres(5, true);
    EXPECT_EQ(t.Partenaire->FChangements,
              (QStringList{u"18: AJoursOuvresParCycle=6 | 0"_s,
                           u"4: AIndiceJoursOuvresJoursOuvres=5, AJoursOuvres=vrai | 1"_s}));
    EXPECT_EQ(t.Publies, QStringList{u"PARAMBASETParametresGrilleApresModificationJOURSOUVRES"_s});
    EXPECT_EQ(t.Bloc->GetPlacesParCycle(), 96u);

    TGrilleEssai sansFeries;
    Configurer(sansFeries, 2, 8, 5, 1.0 / 24, TMG_CycleSansFeries);
    // Outside weekly mode the cycle length is a setting of its own: 10 survives the sixth working
    // day, so the day's flag is the one change recorded.
    sansFeries.Bloc->SetJoursOuvresParCycle(10);
    sansFeries.Partenaire->FChangements.clear();
    sansFeries.Bloc->SetJoursOuvres(5, true);
    EXPECT_EQ(sansFeries.Bloc->GetJoursOuvresParCycle(), 10u);
    EXPECT_EQ(sansFeries.Partenaire->FChangements.size(), 1);

    t.Bloc->SetPremierJourSemaine(1);
    EXPECT_EQ(t.Publies.last(), u"PARAMBASETParametresGrilleApresModificationPremierJourSemaine"_s);
    EXPECT_THROW(t.Bloc->SetJoursOuvres(7, true), ERangeError);
    EXPECT_THROW(t.Bloc->GetDebutServiceDemiPension(-1), ERangeError);
}

// Equal values do nothing; two changes take one snapshot, and the rollback brings back the
// fields and the derived values; a suspended partner hears nothing, yet the block stores,
// recomputes and publishes.
TEST(ParametresGrille, InstantaneEtSuspension) {
    TGrilleEssai t;
    Configurer(t, 2, 8, 5);
    const QByteArray avant = t.Etat();
    {
        const TPtr<ITransactionBase> transaction = t.Stockage->DebuterTransaction(false);
        t.Bloc->SetPlacesParSequence(2);
        t.Bloc->SetJoursOuvres(0, true);
        EXPECT_FALSE(t.AInstantane(transaction));
        EXPECT_TRUE(t.Partenaire->FChangements.isEmpty());
        // Three places by 8 sequences make 24 a day, and the sixth day below brings the cycle to 6
        // * 24 = 144. The snapshot dates from before this first real change, so the rollback
        // returns to 80 and not to the intermediate 120.
        t.Bloc->SetPlacesParSequence(3);
        EXPECT_TRUE(t.AInstantane(transaction));
        t.Bloc->SetJoursOuvres(6, true);
        EXPECT_EQ(t.Bloc->GetPlacesParCycle(), 144u);
        transaction->Rollback();
    }
    EXPECT_EQ(t.Etat(), avant);
    EXPECT_EQ(t.Bloc->GetPlacesParCycle(), 80u);

    t.Partenaire->FChangements.clear();
    t.Publies.clear();
    t.Partenaire->FSuspendues = true;
    t.Bloc->SetJoursOuvres(5, true);
    EXPECT_TRUE(t.Partenaire->FChangements.isEmpty());
    EXPECT_EQ(t.Bloc->GetPlacesParCycle(), 96u);
    EXPECT_EQ(t.Publies.size(), 1);
}

// The recorded changes replayed on another grid make the same changes, each notified again
// (a replayed cycle length that the working days contradict is set back by the
// recomputation, and that is recorded too); a number that no setter carries changes
// nothing.
TEST(ParametresGrille, AppliquerModification) {
    TGrilleEssai source;
    Configurer(source, 2, 8, 5);
    TGrilleEssai cible;
    Configurer(cible, 2, 8, 5);
    TParametresGrille &g = *source.Bloc;
    g.SetDureeSequence(0.03125);
    g.SetJoursOuvres(6, true);
    g.SetDebutServiceDemiPension(2, 9);
    g.SetServiceDemiPensionActif(3, true);
    // The weekly mode has to be left before 12 is set, or the recomputation would put the length
    // back to the 6 working days.
    g.SetGrillesTavEnCycle(TMG_CycleAvecferies);
    g.SetJoursOuvresParCycle(12);
    g.SetSeuilFeriesAMasquer(-3);
    g.SetPlaceFermetureEtablissement(14);
    // The source recorded a cycle length of 6 before the flag of day 6. The target, still at 5
    // working days, sets that length back to 5 until the flag arrives, so its list holds extra
    // entries. Hence the search for each source change instead of a comparison of the two lists.
    source.Rejouer(*cible.Bloc);
    EXPECT_EQ(cible.Etat(), source.Etat());
    for (const QString &changement : source.Partenaire->FChangements)
        EXPECT_TRUE(cible.Partenaire->FChangements.contains(changement))
            << changement.toStdString();
    EXPECT_EQ(cible.Partenaire->FChangements.last(), source.Partenaire->FChangements.last());
    const QByteArray etat = cible.Etat();
    cible.Bloc->AppliquerModification(22, TDictionnaireParametres());
    cible.Bloc->AppliquerModification(1000, TDictionnaireParametres());
    EXPECT_EQ(cible.Etat(), etat);
}

// 116 bytes in setter order, read back by direct assignment; the snapshot adds the 52
// bytes of the derived values, which only ChargerChamps recomputes.
TEST(ParametresGrille, Flux) {
    TGrilleEssai t;
    Configurer(t, 2, 8, 5);
    TParametresGrille &g = *t.Bloc;
    g.SetGrillesTavEnCycle(TMG_CycleSansFeries);
    g.SetActivationRepartitionDemiPension(true);
    g.SetFinDemiPension(0x0A0B0C0D);
    // Separate value ranges tell the three arrays apart. Each is stored whole rather than service
    // by service: four starts from byte 37, four ends from 53, four sizes from 69, the last of
    // them at 69 + 3 * 4 = 81.
    for (int32_t s = 0; s < 4; ++s) {
        g.SetDebutServiceDemiPension(s, uint32_t(0x10 + s));
        g.SetFinServiceDemiPension(s, uint32_t(0x20 + s));
        g.SetEffectifServiceDemiPension(s, uint32_t(0x30 + s));
    }
    g.SetServiceDemiPensionActif(1, true);
    g.SetGrilleImposeeparTav(true);
    g.SetSeuilFeriesAMasquer(-2);
    g.SetPlaceFermetureEtablissement(0x01020304);
    const QByteArray champs = t.Champs();
    ASSERT_EQ(champs.size(), 116);
    // A 32-bit mode of 2, then seven one-byte day flags, five set and two clear, then two more
    // flags.
    EXPECT_EQ(champs.mid(16, 13), Hex("02000000 01010101 01000000 01"));
    // Four distinct bytes prove the order: 0x0A0B0C0D is stored low byte first.
    EXPECT_EQ(champs.mid(33, 4), Hex("0D0C0B0A"));
    EXPECT_EQ(champs.mid(37, 4), Hex("10000000"));
    EXPECT_EQ(champs.mid(53, 4), Hex("20000000"));
    EXPECT_EQ(champs.mid(81, 4), Hex("33000000"));
    EXPECT_EQ(champs.mid(85, 8), Hex("00010000 00000100"));
    // First day 2, cycle length 5, threshold -2 in two's complement. The 5 dates from the weekly
    // setup and was kept when the mode changed.
    EXPECT_EQ(champs.mid(96, 12), Hex("02000000 05000000 FEFFFFFF"));
    EXPECT_EQ(champs.mid(112, 4), Hex("04030201"));
    const QByteArray etat = t.Etat();
    ASSERT_EQ(etat.size(), 168);
    EXPECT_EQ(etat.left(116), champs);
    // The last derived value is the set of working days: bits 0 to 4 give 0x1F.
    EXPECT_EQ(etat.mid(164), Hex("1F000000"));

    TGrilleEssai lu;
    const QByteArray vide = lu.Etat();
    const auto lecteur = Lecteur(champs);
    // LireChamps assigns the fields and leaves the derived bytes as in a fresh block, so places
    // per day stay 0 until ChargerChamps is used.
    lu.Bloc->LireChamps(lecteur.get());
    EXPECT_EQ(Restant(lecteur.get()), 0);
    EXPECT_EQ(lu.Champs(), champs);
    EXPECT_EQ(lu.Etat().mid(116), vide.mid(116));
    EXPECT_EQ(lu.Bloc->GetPlacesParJour(), 0u);
    EXPECT_TRUE(lu.Partenaire->FChangements.isEmpty());
    const auto chargeur = Lecteur(champs);
    lu.Bloc->ChargerChamps(chargeur.get());
    EXPECT_EQ(lu.Etat(), etat);

    TGrilleEssai instantane;
    const auto lecteurInstantane = Lecteur(etat);
    instantane.Bloc->LireInstantane(lecteurInstantane.get());
    EXPECT_EQ(instantane.Etat(), etat);

    // The copy carries the derived values too, but is detached: it has neither persistence nor
    // publisher.
    const TPtr<TParametresGrille> copie = TParametresGrille::CreateCopie(g);
    EXPECT_EQ(TInfosRollbackParametresBase::Instantane(*copie), etat);
    EXPECT_FALSE(copie->Persistance());
    EXPECT_FALSE(copie->Publisher());
}

TEST(ParametresGrille, JoursDeLaSemaine) {
    TGrilleEssai t;
    Configurer(t, 2, 8, 6);
    TParametresGrille &g = *t.Bloc;
    g.SetJoursOuvres(0, false); // Tuesday to Saturday
    // Delphi days count from Sunday = 1, indices from Monday = 0, so 2 maps to 0 and 1 maps to 6.
    EXPECT_EQ(g.IndiceJourDeJourDelphi(2), 0);
    EXPECT_EQ(g.IndiceJourDeJourDelphi(1), 6);
    EXPECT_EQ(g.JourDelphiDeIndiceJour(6), 1);
    EXPECT_EQ(g.JourDelphiDeIndiceJour(0), 2);
    EXPECT_EQ(g.IndiceJourDeDate(J(9, 10)), 6);
    EXPECT_FALSE(g.EstJourOuvre(J(9, 4)));
    EXPECT_TRUE(g.EstJourOuvre(J(9, 9) + 0.5));
    // The rank is the number of working days before the given one. Monday, a day off, has none
    // before it and shares rank 0 with Tuesday, so a rank leads back to its day for working days
    // only; the loop below therefore runs from 1 to 5.
    EXPECT_EQ(g.RangJourOuvre(0), 0);
    EXPECT_EQ(g.RangJourOuvre(1), 0);
    EXPECT_EQ(g.RangJourOuvre(4), 3);
    for (int32_t d = 1; d <= 5; ++d) EXPECT_EQ(g.JourOuvreDeRang(g.RangJourOuvre(d)), d);
    EXPECT_EQ(g.JourOuvreDeRang(5), 5); // no sixth working day: their number
    EXPECT_EQ(g.LibelleJour(0, true), u"lundi"_s);
    EXPECT_EQ(g.LibelleJour(6, false), u"dim."_s);
    TypeJoursOuvres jours;
    g.GetTableauJoursOuvres(jours);
    EXPECT_EQ(jours, (TypeJoursOuvres{false, true, true, true, true, true, false}));
    EXPECT_EQ(g.LibellesJours({true, false, true, false, false, false, true}, u" - "_s, true),
              u"lundi - mercredi - dimanche"_s);
    EXPECT_EQ(g.LibellesJours({}, u", "_s, true), u""_s);
    EXPECT_TRUE(TParametresGrille::MemesJoursOuvres(jours, jours));
    EXPECT_FALSE(TParametresGrille::MemesJoursOuvres(jours, {}));

    // Monday to Friday: from a Monday to the Sunday of the next week.
    Configurer(t, 2, 8, 5);
    // Both ends count, and a reversed range gives 0. The last case, Wednesday 6 September to
    // Monday 2 October, is 3 days, three full weeks of 5, and 1 day: 19.
    EXPECT_EQ(g.NombreJoursOuvresEntre(J(9, 4), J(9, 17)), 10u);
    EXPECT_EQ(g.NombreJoursOuvresEntre(J(9, 4), J(9, 4)), 1u);
    EXPECT_EQ(g.NombreJoursOuvresEntre(J(9, 9), J(9, 10)), 0u);
    EXPECT_EQ(g.NombreJoursOuvresEntre(J(9, 5), J(9, 4)), 0u);
    EXPECT_EQ(g.NombreJoursOuvresEntre(J(9, 6), J(10, 2)), 19u);
}

// The start of the week keeps the time of day; a first day above 7 is taken less 7, one
// that is no weekday is refused instead of stepping back for ever.
TEST(ParametresGrille, DebutDeSemaine) {
    TGrilleEssai t;
    TParametresGrille &g = *t.Bloc;
    struct Cas {
        uint32_t premier;
        TDateTime date, debut;
    };
    // The start is the latest first day on or before the date: with 7, a Saturday, Friday 8 goes
    // back six days to the 2nd.
    const Cas cas[] = {
        {2, J(9, 6) + 0.625, J(9, 4) + 0.625},
        {2, J(9, 4), J(9, 4)},
        {1, J(9, 6), J(9, 3)},
        {9, J(9, 10), J(9, 4)},
        {7, J(9, 8), J(9, 2)},
        {14, J(9, 8), J(9, 2)},
    };
    for (const Cas &c : cas) {
        g.SetPremierJourSemaine(c.premier);
        EXPECT_EQ(g.DebutDeSemaine(c.date), c.debut) << c.premier;
    }
    // Seven is taken off once: 15 becomes 8, still no weekday, and is refused.
    for (const uint32_t premier : {0u, 15u, 4000000000u}) {
        g.SetPremierJourSemaine(premier);
        EXPECT_THROW(g.DebutDeSemaine(J(9, 6)), ERangeError) << premier;
    }
}

TEST(ParametresGrille, Durees) {
    TGrilleEssai t;
    TParametresGrille &g = *t.Bloc;
    // A fresh grid has no sequence length to divide by, so the answer is the largest 32-bit
    // integer.
    EXPECT_EQ(g.PlacesDeDuree(0.5), 2147483647);
    EXPECT_EQ(g.SequencesDeDuree(0.5), 2147483647);
    Configurer(t, 2, 8, 5);
    // A sequence of one hour with 2 places makes a place 1/48 of a day; two and a half places give
    // 2.
    EXPECT_EQ(g.PlacesDeDuree(2.5 / 48), 2);
    EXPECT_EQ(g.PlacesDeDuree(3.0 / 48), 3);
    EXPECT_EQ(g.SequencesDeDuree(2.5 / 24), 2);
    EXPECT_EQ(g.DureeDePlaces(3), 3.0 / 48);
}

// A new base: the country's grid, the half-board four hours into the day, or a continuous
// day when four hours are past its end; nothing recorded.
TEST(ParametresGrille, NouvelleBase) {
    struct Cas {
        uint32_t places, sequences;
        double duree;
        bool continue_;
        uint32_t debut, fin;
    };
    // Four hours are 8 places of 30 minutes in the first row; in the second, 240 / 55 = 4.36 comes
    // out as 5. The end lies one sequence later, at 10 and 6. In the last two rows four hours
    // reach or pass the end of the day, so start and end both fall on its last boundary, 3 and 4.
    const Cas cas[] = {
        {2, 10, 1.0 / 24, false, 8, 10},
        {1, 10, 55.0 / 1440, false, 5, 6},
        {1, 3, 1.0 / 24, true, 3, 3},
        {2, 2, 2.0 / 24, true, 4, 4},
    };
    for (const Cas &c : cas) {
        TGrilleEssai t;
        TypeParametresGrilleNouvelleBase n;
        n.InitSelonPays(FRANCE);
        n.PlacesParSequence = c.places;
        n.SequencesParJour = c.sequences;
        n.DureeSequence = c.duree;
        TParametresGrille &g = *t.Bloc;
        // Both flags start true, so the checks below show that the initialisation really writes
        // them.
        g.SetJourneeContinue(true);
        g.SetAvecHeuresPleinesApresMidi(true);
        t.Partenaire->FChangements.clear();
        g.InitialiserNouvelleBase(n);
        EXPECT_TRUE(t.Partenaire->FChangements.isEmpty());
        EXPECT_EQ(g.GetJourneeContinue(), c.continue_) << c.sequences;
        TypeDemiPension dp;
        g.GetDemiPension(dp);
        EXPECT_EQ(dp.FDebutDemiPension, c.debut) << c.sequences;
        EXPECT_EQ(dp.FFinDemiPension, c.fin) << c.sequences;
        EXPECT_EQ(dp.FServices[3], (TypeServiceDemiPension{c.debut, c.debut + 1, 0, false}));
        EXPECT_FALSE(dp.FActivation || dp.FActivationRepartition);
        EXPECT_EQ(g.GetPlaceDemiJourneeAbsence(), c.fin);
        EXPECT_EQ(g.GetPlaceFermetureEtablissement(), c.places * c.sequences);
        EXPECT_FALSE(g.GetAvecHeuresPleinesApresMidi());
        EXPECT_EQ(g.GetSeuilFeriesAMasquer(), 0);
        EXPECT_EQ(g.GetJoursOuvresParCycle(), 6u);
        EXPECT_EQ(g.GetPremierJourSemaine(), 2u);
    }
}
