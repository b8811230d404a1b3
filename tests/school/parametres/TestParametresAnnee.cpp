/*
 * Covers the school year block: its first and last dates, the split of its cycles into weeks A and
 * B, its byte stream, its recorded changes and its setup for a new base. The year leans on a grid,
 * which sets the working days and the cycle mode, so each fixture prepares the grid first and
 * builds the year over it. Setting the last date, loading, or changing the grid's first weekday
 * brings that date back within its limits, while a plain read leaves it as stored. Several tests
 * patch a written stream by byte position and so depend on the field order.
 */
#include "school/parametres/ParametresAnnee.h"

#include "core/application/HorlogeDateTest.h"
#include "core/dates/Calendrier.h"
#include "core/objets/DictionnaireExtensions.h"
#include "core/services/Resultat.h"
#include "core/systeme/InformationApplicationTest.h"
#include "school/parametres/BlocEssai.h"
#include "school/types/FichierVacancesTest.h"
#include "school/types/UtilitaireDatesCycles.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <string>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using TGrilleEssai = TBlocEssai<TParametresGrille>;
using TAnneeEssai = TBlocEssai<TParametresAnnee>;

TDateTime J(int32_t AAnnee, int32_t AMois, int32_t AJour) {
    return TMethodesCalendrier::EncoderDate(AAnnee, AMois, AJour);
}

// Day 42982 of the TDateTime count, whose day 0 is 30 December 1899: Monday 4 September 2017.
const TDateTime Lundi4Septembre = 42982;

// A grid of a new base: Monday to Friday, five days a cycle, in the given mode.
void InitialiserGrille(TParametresGrille &AGrille, TypeModeGrillesTav AMode, uint32_t AJours = 5) {
    TypeParametresGrilleNouvelleBase n;
    // The country's defaults go in first, so the three fields set below replace them. The working
    // days are listed from Monday.
    n.InitSelonPays(FRANCE);
    n.JoursOuvres = {true, true, true, true, true, false, false};
    n.GrillesTavEnCycle = AMode;
    n.NbJoursOuvresParcycle = AJours;
    AGrille.InitialiserNouvelleBase(n);
}

// A year over its grid, nothing recorded yet.
struct TAnneeSurGrille {
    // Declared before the year so that it is destroyed after it, since members go in reverse order
    // and the year refers to this grid.
    TGrilleEssai Grille;
    // Held by pointer because the year may only be built once the grid is initialised, and because
    // one test destroys it while the grid lives on.
    std::unique_ptr<TAnneeEssai> Annee;
    explicit TAnneeSurGrille(TypeModeGrillesTav AMode = TMG_CycleHebdomadaire,
                             uint32_t AJours = 5) {
        InitialiserGrille(*Grille.Bloc, AMode, AJours);
        Annee = std::make_unique<TAnneeEssai>(Grille.Bloc);
    }
    TParametresAnnee &A() { return *Annee->Bloc; }
    QStringList &Changements() { return Annee->Partenaire->FChangements; }
};

// Matches the text of a recorded date: a whole day prints without decimals, so Lundi4Septembre +
// 363 gives "date 43345".
QString Date(TDateTime ADate) { return u"date "_s + QString::number(ADate, 'g', 15); }

QList<int32_t> Cycles(const TypeDomaine &ADomaine) { return ADomaine.ToDynArray(); }

// Both ends are included when the step lands on them: De(1, 61, 2) gives 1, 3, up to 61. A start
// beyond the end gives an empty list.
QList<int32_t> De(int32_t ADebut, int32_t AFin, int32_t APas = 1) {
    QList<int32_t> r;
    for (int32_t c = ADebut; c <= AFin; c += APas) r << c;
    return r;
}

} // namespace

// A year spans at most 364 days: the nested setter stores the bound and is recorded first.
TEST(ParametresAnnee, DerniereDateBornee) {
    TAnneeSurGrille t;
    t.A().SetPremiereDate(Lundi4Septembre);
    // Drops the record left by the first date, so that only the next call's records are compared.
    t.Changements().clear();
    t.A().SetDerniereDate(Lundi4Septembre + 400);
    // The first day counts, so 364 days end 363 days after it. Asking for day 43382 records the
    // bounded 43345 first, then the requested value, both under number 4.
    EXPECT_EQ(t.A().GetDerniereDate(), Lundi4Septembre + 363);
    EXPECT_EQ(t.Changements(),
              (QStringList{u"4: ADerniereDate=%1 | 0"_s.arg(Date(Lundi4Septembre + 363)),
                           u"4: ADerniereDate=%1 | 0"_s.arg(Date(Lundi4Septembre + 400))}));
    // Inside the bound, with a time of day: kept as given.
    t.A().SetDerniereDate(Lundi4Septembre + 200.5);
    EXPECT_EQ(t.A().GetDerniereDate(), Lundi4Septembre + 200.5);
}

// Cycles of four working days that count the holidays: past cycle 62, the last date comes
// back to that cycle's last day.
TEST(ParametresAnnee, DerniereDateDansLesCycles) {
    TAnneeSurGrille t(TMG_CycleAvecferies, 4);
    t.A().SetPremiereDate(Lundi4Septembre);
    t.A().SetDerniereDate(Lundi4Septembre + 350);
    // By hand: 62 cycles of 4 days are 248 working days, that is 49 weeks of five and 3 days more.
    // The last one is the Wednesday 345 days after the start, just before the 350 asked for.
    const TDateTime fin62 = TUtilitaireDatesCycles::DernierJourDuCycle(
        62, Lundi4Septembre, 4, 2, TypeJoursSemaine{0, 1, 2, 3, 4}, false, {});
    EXPECT_LT(fin62, Lundi4Septembre + 350);
    EXPECT_EQ(t.A().GetDerniereDate(), fin62);
    t.A().SetDerniereDate(fin62 - 10);
    EXPECT_EQ(t.A().GetDerniereDate(), fin62 - 10);
}

// The grid's first day of the week runs the adjustment, for the block but not for a copy,
// and no longer once the block is gone.
TEST(ParametresAnnee, SuitLePremierJourDeLaGrille) {
    TAnneeSurGrille t;
    t.A().SetPremiereDate(Lundi4Septembre);
    t.A().SetDerniereDate(Lundi4Septembre + 300);
    const TPtr<TParametresAnnee> copie = TParametresAnnee::CreateCopie(t.Grille.Bloc, t.A());
    TAnneeEssai lu(t.Grille.Bloc);
    // Leaves the year, its copy and an independent block on the same grid all holding a last date
    // beyond the limit. The setter would bound it, so the date is patched into the stream and read
    // with LireChamps, which does not adjust.
    for (TParametresAnnee *bloc : {&t.A(), copie.get(), lu.Bloc.get()}) {
        bloc->SetPremiereDate(Lundi4Septembre);
        const QByteArray champs = Ecrire([&](TBinaryFormatter *f) { bloc->EcrireChamps(f); });
        QByteArray trop = champs;
        const double loin = Lundi4Septembre + 500;
        // The last date starts at byte 45, after three domains of 8 bytes, three colours of 4, the
        // active flag and the first date: 24 + 12 + 1 + 8. The copy is in the machine's byte
        // order, which must match the little-endian stream.
        std::memcpy(trop.data() + 45, &loin, 8);
        const auto lecteur = Lecteur(trop);
        bloc->LireChamps(lecteur.get());
        EXPECT_EQ(bloc->GetDerniereDate(), loin);
    }
    // Changing the grid's first weekday makes the blocks that follow it bound their last date. The
    // copy keeps day 500 although it refers to the same grid, so it is not following it.
    t.Grille.Bloc->SetPremierJourSemaine(3);
    EXPECT_EQ(t.A().GetDerniereDate(), Lundi4Septembre + 363);
    EXPECT_EQ(lu.Bloc->GetDerniereDate(), Lundi4Septembre + 363);
    EXPECT_EQ(copie->GetDerniereDate(), Lundi4Septembre + 500);
    EXPECT_EQ(copie->Grille(), t.Grille.Bloc);
    // The year is destroyed before the grid changes again: the grid must no longer call it, while
    // the other block stays attached.
    t.Annee.reset();
    t.Grille.Bloc->SetPremierJourSemaine(2);
    EXPECT_EQ(lu.Bloc->GetDerniereDate(), Lundi4Septembre + 363);
}

// 121 bytes and the label; the snapshot is the same stream; loading adjusts the last date.
TEST(ParametresAnnee, Flux) {
    TAnneeSurGrille t;
    TParametresAnnee &a = t.A();
    // Eight different bytes make the byte order visible: the stream holds them from 08 down to 01.
    a.SetDomaineFrequence(TypeFrequencePlace::QZ2, TypeDomaine(0x0102030405060708));
    a.SetCouleurFrequence(TypeFrequencePlace::QZ1, 0x0038BEEA);
    a.SetFrequencesActives(true);
    a.SetPremiereDate(Lundi4Septembre);
    a.SetDerniereDate(Lundi4Septembre + 300);
    a.SetNombreSemaines(36);
    a.SetDateFinPeriodeNotation(SecondSemestre, 43200);
    a.SetDateNotationFin(43300);
    a.SetAnneeScolaire(u"2017-2018"_s);
    const QByteArray champs = t.Annee->Champs();
    // The 121 fixed bytes are 57 up to and including the number of weeks, then eight dates of 8
    // bytes: six period ends and the two notation dates. The label adds its 4-byte count and 9
    // characters.
    EXPECT_EQ(champs.size(), 121 + 4 + 9);
    EXPECT_EQ(champs.mid(16, 8), Hex("0807060504030201"));
    EXPECT_EQ(champs.mid(28, 9), Hex("EABE3800 00000000 01"));
    EXPECT_EQ(champs.mid(53, 4), Hex("24000000"));
    EXPECT_EQ(t.Annee->Etat(), champs);

    TAnneeEssai lu(t.Grille.Bloc);
    const auto lecteur = Lecteur(champs);
    lu.Bloc->LireChamps(lecteur.get());
    EXPECT_EQ(Restant(lecteur.get()), 0);
    EXPECT_EQ(lu.Champs(), champs);
    EXPECT_TRUE(lu.Partenaire->FChangements.isEmpty());

    QByteArray trop = champs;
    const double loin = Lundi4Septembre + 400;
    std::memcpy(trop.data() + 45, &loin, 8);
    const auto chargeur = Lecteur(trop);
    // The same kind of patched stream through ChargerChamps: unlike LireChamps, loading brings the
    // date back to 363 days after the first.
    lu.Bloc->ChargerChamps(chargeur.get());
    EXPECT_EQ(lu.Bloc->GetDerniereDate(), Lundi4Septembre + 363);
    // Frequencies run from 0 to 2 and notation periods from 0 to 5, so 3 and 6 are the first
    // values refused.
    EXPECT_THROW(a.GetDomaineFrequence(TypeFrequencePlace(3)), ERangeError);
    EXPECT_THROW(a.SetDateFinPeriodeNotation(TypePeriodeNotationOfficielle(6), 1), ERangeError);
}

// Equal domains and texts take no snapshot; two changes one; the rollback restores them.
// The recorded changes replayed on another year make the same changes.
TEST(ParametresAnnee, InstantaneEtRejeu) {
    TAnneeSurGrille t;
    TParametresAnnee &a = t.A();
    a.SetPremiereDate(Lundi4Septembre);
    a.SetDomaineFrequence(TypeFrequencePlace::H, TypeDomaine(6));
    a.SetAnneeScolaire(u"x"_s);
    a.SetDomaineFrequence(TypeFrequencePlace::QZ1, TypeDomaine(uint64_t(1) << 62));
    // The parameters of the latest change, here the frequency and its domain. The domain travels
    // as a signed 64-bit number; cycle 62 sets bit 62, which leaves the sign bit alone.
    const auto &derniers = t.Annee->Partenaire->FDerniers;
    ASSERT_EQ(derniers.size(), 2u);
    EXPECT_EQ(derniers[0]->Nom(), u"AFrequencePlaceDomaineFrequence"_s);
    const auto *domaine = dynamic_cast<const TParametreInt64 *>(derniers[1].get());
    ASSERT_TRUE(domaine);
    EXPECT_EQ(domaine->Nom(), u"ADomaineFrequence"_s);
    EXPECT_EQ(domaine->Valeur(), int64_t(1) << 62);

    TAnneeEssai cible(t.Grille.Bloc);
    t.Annee->Rejouer(*cible.Bloc);
    EXPECT_EQ(cible.Champs(), t.Annee->Champs());
    const QByteArray etat = cible.Etat();
    // Number 10 with no parameters must leave the snapshot exactly as it was.
    cible.Bloc->AppliquerModification(10, TDictionnaireParametres());
    EXPECT_EQ(cible.Etat(), etat);

    const QByteArray avant = t.Annee->Etat();
    const TPtr<ITransactionBase> transaction = t.Annee->Stockage->DebuterTransaction(false);
    // Both calls repeat the values already held, so the transaction must have no snapshot yet. The
    // first real change below has to trigger it.
    a.SetDomaineFrequence(TypeFrequencePlace::H, TypeDomaine(6));
    a.SetAnneeScolaire(u"x"_s);
    EXPECT_FALSE(t.Annee->AInstantane(transaction));
    a.SetDomaineFrequence(TypeFrequencePlace::QZ1, TypeDomaine(2));
    a.SetCouleurFrequence(TypeFrequencePlace::QZ2, 5);
    EXPECT_TRUE(t.Annee->AInstantane(transaction));
    // This list covers the whole test, so the earlier changes of date, domain and label published
    // nothing; only the colour did.
    EXPECT_EQ(t.Annee->Publies,
              QStringList{u"PARAMBASETParametresAnneeApresModificationCouleurFrequence"_s});
    transaction->Rollback();
    EXPECT_EQ(t.Annee->Etat(), avant);
}

TEST(ParametresAnnee, SemainesAEtB) {
    TypeDomainesFrequences d;
    // With nothing excluded, index 0 gets all 62 cycles, index 1 the odd ones for week A and index
    // 2 the even ones for week B.
    TParametresAnnee::InitialiserDomainesFrequences(d, TypeDomaine());
    EXPECT_EQ(Cycles(d[0]), De(1, 62));
    EXPECT_EQ(Cycles(d[1]), De(1, 61, 2));
    EXPECT_EQ(Cycles(d[2]), De(2, 62, 2));
    // Cycle 64 lies in none of the domains, and the answer falls back to H.
    EXPECT_EQ(TParametresAnnee::FrequenceDeCycleDansDomaines(64, d), TypeFrequencePlace::H);
    EXPECT_EQ(TParametresAnnee::AutreFrequence(TypeFrequencePlace::H), TypeFrequencePlace::QZ1);

    // Week A made week B: without re-alternation alone, with it the following cycles turn.
    TypeDomainesFrequences seul = d;
    TParametresAnnee::BasculerFrequenceCycle(seul, 5, false, TypeDomaine());
    EXPECT_EQ(Cycles(seul[2]).mid(0, 4), (QList<int32_t>{2, 4, 5, 6}));
    TypeDomaine exclus;
    exclus.AjouterCycle(8);
    TypeDomainesFrequences realterne = d;
    // From cycle 5 on the weeks swap: 5 becomes B, 6 A, 7 B. Cycle 8 is excluded, keeps its B and
    // does not count in the alternation, so 9 becomes A, 10 B and 11 A.
    TParametresAnnee::BasculerFrequenceCycle(realterne, 5, true, exclus);
    EXPECT_EQ(Cycles(realterne[1]).mid(0, 5), (QList<int32_t>{1, 3, 6, 9, 11}));
    EXPECT_EQ(Cycles(realterne[2]).mid(0, 5), (QList<int32_t>{2, 4, 5, 7, 8}));
    // An excluded cycle is left alone.
    TypeDomainesFrequences inchange = d;
    TParametresAnnee::BasculerFrequenceCycle(inchange, 8, true, exclus);
    EXPECT_EQ(inchange, d);

    TypeDomaine sansTrois;
    // Excludes cycles 3 to 62, which leaves cycle 1 for week A and cycle 2 for week B.
    sansTrois.AjouterIntervalle(3, 62);
    TParametresAnnee::InitialiserDomainesFrequences(d, sansTrois);
    EXPECT_EQ(Cycles(d[0]), (QList<int32_t>{1, 2}));
    TypeDomaine ajoutes;
    ajoutes.AjouterIntervalle(4, 5);
    // Added cycles carry on the alternation instead of following parity: the last one held, 2, is
    // week B, so 4 goes to A and 5 to B.
    TParametresAnnee::CompleterDomainesFrequences(d, ajoutes);
    EXPECT_EQ(Cycles(d[1]), (QList<int32_t>{1, 4}));
    EXPECT_EQ(Cycles(d[2]), (QList<int32_t>{2, 5}));
    // Bits 1 and 2 stand for cycles 1 and 2, which leave the full domain and the A and B domains
    // alike.
    TParametresAnnee::EnleverDomaineDesFrequences(d, TypeDomaine(0b110));
    EXPECT_EQ(Cycles(d[0]), (QList<int32_t>{4, 5}));
    EXPECT_EQ(Cycles(d[2]), QList<int32_t>{5});
}

TEST(ParametresAnnee, DatesDeLAnnee) {
    TAnneeSurGrille t;
    TParametresAnnee &a = t.A();
    a.SetPremiereDate(J(2017, 1, 9));
    a.SetDerniereDate(J(2017, 12, 15));
    // A year that starts and ends in the same calendar year is labelled with that year alone.
    EXPECT_EQ(a.LibelleAnnee(QString()), u"2017"_s);
    a.SetPremiereDate(J(2017, 9, 4));
    a.SetDerniereDate(J(2018, 7, 7));
    EXPECT_EQ(a.LibelleAnnee(QString()), u"2017-2018"_s);
    EXPECT_EQ(a.LibelleAnnee(u"Année"_s), u"Année 2017-2018"_s);
    EXPECT_TRUE(a.AnneeDebutDepuis2015());
    struct Cas {
        TDateTime date;
        int32_t annee;
    };
    // Outside the year: the year before for a month up to the last date's, unless after
    // the year.
    const Cas cas[] = {{J(2017, 9, 4) + 0.5, 2017}, {J(2018, 7, 7), 2017}, {J(2018, 3, 1), 2017},
                       {J(2018, 7, 20), 2018},      {J(2017, 8, 1), 2017}, {J(2016, 5, 1), 2015},
                       {J(2016, 10, 1), 2016},      {J(2019, 2, 1), 2019}};
    // The year ends in July, which decides the dates outside it. May 2016 gives 2015 and October
    // 2016 gives 2016; August 2017, before the start but past July, gives 2017. A date after the
    // end keeps its own calendar year, as 20 July 2018 and February 2019 show.
    for (const Cas &c : cas) EXPECT_EQ(a.AnneeScolaireDeDate(c.date), c.annee) << c.date;

    {
        // A zero date means today, without the time of day. The braces limit the fixed clock to
        // this one check.
        const THorlogeDateTest horloge(J(2018, 1, 15) + 0.4);
        EXPECT_EQ(a.BornerDate(0), J(2018, 1, 15));
    }
    EXPECT_EQ(a.BornerDate(J(2019, 1, 1)), J(2018, 7, 7));
    EXPECT_EQ(a.BornerDate(J(2016, 1, 1)), J(2017, 9, 4));
    // The second argument makes the comparison strict: the first day itself counts as before the
    // start only when it is false. A zero date never does.
    EXPECT_TRUE(a.EstAvantDebutAnnee(J(2017, 9, 4), false));
    EXPECT_FALSE(a.EstAvantDebutAnnee(J(2017, 9, 4), true));
    EXPECT_TRUE(a.EstAvantDebutAnnee(J(2017, 9, 3), true));
    EXPECT_FALSE(a.EstAvantDebutAnnee(0, false));
    EXPECT_TRUE(a.EstDansAnnee(J(2018, 7, 7)));
    EXPECT_FALSE(a.DateDansAnnee(J(2018, 7, 8)));

    // The default ends are offsets from the first date, 84 days being 12 weeks and 140 days 20
    // weeks, whereas the continuous period ends with the year.
    a.DatesFinPeriodesParDefaut();
    EXPECT_EQ(a.GetDateFinPeriodeNotation(PremierTrimestre), J(2017, 9, 4) + 84);
    EXPECT_EQ(a.GetDateFinPeriodeNotation(PremierSemestre), J(2017, 9, 4) + 140);
    EXPECT_EQ(a.GetDateFinPeriodeNotation(PeriodeContinue), J(2018, 7, 7));
    a.SetDomaineFrequence(TypeFrequencePlace::QZ1, TypeDomaine(0b1010));
    EXPECT_EQ(a.GetDomaineFrequenceDeGenrePeriode(TypeGenrePeriode::SemaineA), TypeDomaine(0b1010));
    // Binary 1010 holds cycles 1 and 3, so cycle 3 is a week A, and cycle 2, outside that domain,
    // gives H.
    EXPECT_EQ(a.FrequenceDeCycle(3), TypeFrequencePlace::QZ1);
    EXPECT_EQ(a.FrequenceDeCycle(2), TypeFrequencePlace::H);
}

// The holiday file's year starts on a Saturday: the first week has no working day, so
// week A starts with cycle 2.
TEST(ParametresAnnee, NouvelleBaseDepuisLeFichierVacances) {
    const char16_t texte[] = uR"(<v><calendrier><zone libelle="A">
        <vacances debut="2017-07-08" fin="2017-09-02" libelle="ete"/>
        <vacances debut="2017-10-21" fin="2017-11-06" libelle="toussaint"/>
        <vacances debut="2018-07-07" fin="2018-09-03" libelle="ete"/>
        </zone></calendrier></v>)";
    // Set in March 2017, the clock leads to the coming school year: from the end of one summer
    // holiday, 2 September, to the start of the next, 7 July 2018.
    const THorlogeDateTest horloge(J(2017, 3, 10));
    TSingletonDictionnaireExtensions::AjouterExtension(
        IInformationApplication::IID,
        TPtr<IInterface>(Creer<TInformationApplicationTest>()->CommeInterface()));
    TDictionnaireExtensions extensions;
    extensions.AjouterExtension(
        IFichierVacances::IID,
        TPtr<IInterface>(Creer<TFichierVacancesTest>(QString::fromUtf16(texte))->CommeInterface()));
    TAnneeSurGrille t;
    TParametresAnnee &a = t.A();
    a.SetDictionnaireExtensions(&extensions);
    t.Changements().clear();
    a.InitialiserNouvelleBase(ParametresSelonPays(FRANCE));
    // The singleton is shared by the whole process, so its entry is removed as soon as the
    // initialisation is done. The block is likewise detached from the local dictionary.
    TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    a.SetDictionnaireExtensions(nullptr);

    EXPECT_TRUE(t.Changements().isEmpty());
    EXPECT_EQ(a.GetPremiereDate(), J(2017, 9, 2));
    EXPECT_EQ(a.GetDerniereDate(), J(2018, 7, 7));
    // Cycle 2 is the week of 4 September and cycle 45 that of 2 July, 43 weeks later. The autumn
    // holiday weeks keep their place in the domain.
    EXPECT_EQ(Cycles(a.GetDomaineFrequence(TypeFrequencePlace::H)), De(2, 45));
    EXPECT_EQ(Cycles(a.GetDomaineFrequence(TypeFrequencePlace::QZ1)), De(2, 44, 2));
    EXPECT_EQ(Cycles(a.GetDomaineFrequence(TypeFrequencePlace::QZ2)), De(3, 45, 2));
    EXPECT_EQ(a.GetCouleurFrequence(TypeFrequencePlace::H), 0);
    EXPECT_EQ(a.GetCouleurFrequence(TypeFrequencePlace::QZ1), 0x0038BEEA);
    EXPECT_EQ(a.GetCouleurFrequence(TypeFrequencePlace::QZ2), 0x00FFC999);
    EXPECT_TRUE(a.GetFrequencesActives());
    EXPECT_EQ(a.GetNombreSemaines(), 36u);
    EXPECT_EQ(a.ParametresPays().NombreSemainesParDefaut, 36);
    EXPECT_EQ(a.GetDateFinPeriodeNotation(SecondTrimestre), J(2017, 9, 2) + 182);
    EXPECT_EQ(a.GetDateNotationDebut(), J(2017, 9, 2));
    EXPECT_EQ(a.GetDateNotationFin(), J(2018, 7, 7));
    EXPECT_EQ(a.GetAnneeScolaire(), u"2017-2018"_s);
}

// Without holiday file the dates held move to the first day of the week; in a cycle that
// skips the holidays the last date stops at the end of cycle 62.
TEST(ParametresAnnee, NouvelleBaseSansFichierVacances) {
    TAnneeSurGrille t;
    TParametresAnnee &a = t.A();
    // 6 September 2017 is a Wednesday, so the start moves on to Monday the 11th and the end moves
    // by the same 5 days. The 300-day span reaches the Sunday of week 43, hence cycles 1 to 43.
    a.SetPremiereDate(J(2017, 9, 6));
    a.SetDerniereDate(J(2017, 9, 6) + 300);
    a.InitialiserNouvelleBase(ParametresSelonPays(FRANCE));
    EXPECT_EQ(a.GetPremiereDate(), J(2017, 9, 11));
    EXPECT_EQ(a.GetDerniereDate(), J(2017, 9, 11) + 300);
    EXPECT_EQ(Cycles(a.GetDomaineFrequence(TypeFrequencePlace::H)), De(1, 43));
    EXPECT_EQ(Cycles(a.GetDomaineFrequence(TypeFrequencePlace::QZ1)), De(1, 43, 2));

    TAnneeSurGrille cycles(TMG_CycleSansFeries, 3);
    TParametresAnnee &c = cycles.A();
    c.SetPremiereDate(Lundi4Septembre);
    c.SetDerniereDate(Lundi4Septembre + 363);
    c.InitialiserNouvelleBase(ParametresSelonPays(FRANCE));
    // By hand: 62 cycles of 3 days are 186 working days, that is 37 weeks and one day. With no
    // holidays given, the last one is the Monday 259 days after the start, well before the 363
    // asked for.
    const TDateTime fin62 = TUtilitaireDatesCycles::DernierJourDuCycle(
        62, Lundi4Septembre, 3, 2, TypeJoursSemaine{0, 1, 2, 3, 4}, true, {});
    EXPECT_EQ(c.GetDerniereDate(), fin62);
    EXPECT_EQ(Cycles(c.GetDomaineFrequence(TypeFrequencePlace::H)), De(1, 62));
}

// A date that is no finite number (a damaged base file, a hostile command) is refused where
// a block's fields are read, by every reading (load, plain, snapshot), instead of feeding a
// recomputation that never settles; a setter given one still returns.
TEST(ParametresAnnee, DateNonFinieRefusee) {
    TAnneeSurGrille t;
    TParametresAnnee &a = t.A();
    // The five dates all differ, so each can be found in the stream by its own 8 bytes rather than
    // by a fixed position.
    a.SetPremiereDate(Lundi4Septembre);
    a.SetDerniereDate(Lundi4Septembre + 300);
    a.SetDateFinPeriodeNotation(SecondSemestre, 43200);
    a.SetDateNotationDebut(43250);
    a.SetDateNotationFin(43300);
    const QByteArray champs = t.Annee->Champs();
    const auto position = [&](double AValeur) {
        return champs.indexOf(QByteArray(reinterpret_cast<const char *>(&AValeur), 8));
    };
    const struct {
        const char *nom;
        double valeur;
    } dates[] = {{"PremiereDate", Lundi4Septembre},
                 {"DerniereDate", Lundi4Septembre + 300},
                 {"DateFinPeriodeNotation", 43200},
                 {"DateNotationDebut", 43250},
                 {"DateNotationFin", 43300}};
    const double abimees[] = {std::numeric_limits<double>::quiet_NaN(),
                              std::numeric_limits<double>::infinity(),
                              -std::numeric_limits<double>::infinity()};
    for (const auto &d : dates) {
        const qsizetype p = position(d.valeur);
        // A missing value gives -1, and patching there would write outside the buffer, so the test
        // stops here. Position 0 cannot be a date, as the stream opens with the domains.
        ASSERT_GT(p, 0) << d.nom;
        for (double v : abimees) {
            SCOPED_TRACE(std::string(d.nom) + " " + std::to_string(v));
            QByteArray abime = champs;
            std::memcpy(abime.data() + p, &v, 8);
            // A new block for each damaged value, so that one refused reading cannot influence the
            // next case.
            TAnneeEssai lu(t.Grille.Bloc);
            EXPECT_THROW(lu.Bloc->ChargerChamps(Lecteur(abime).get()), EExceptionLectureFichier);
            EXPECT_THROW(lu.Bloc->LireChamps(Lecteur(abime).get()), EExceptionLectureFichier);
            // The same bytes serve here because the snapshot and the field stream have one layout.
            // Each call gets its own reader, as reading uses the stream up.
            EXPECT_THROW(lu.Bloc->LireInstantane(Lecteur(abime).get()), EExceptionLectureFichier);
        }
    }
    // Reaching the last line is part of the check: the setters must return with a NaN as last date
    // and an infinite first date, and the latter is kept as given.
    a.SetDerniereDate(std::numeric_limits<double>::quiet_NaN());
    a.SetPremiereDate(std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isinf(a.GetPremiereDate()));
}
