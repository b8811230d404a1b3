/*
 * Puts faulty absences straight into a school-year base, runs the verifier with or without
 * correction, then checks the report text and the rows that remain. Corrections go through
 * services found in the base's extension dictionary. A fake plays those services: it changes the
 * same tables and notes its main calls, so tests can compare both the result and the order of the
 * calls. The fixture starts without the fake, so a test must call AvecServices before it touches
 * Services or expects a correction to succeed. The last test leaves the rows aside and compares
 * the verifier's declaration with an expected one.
 */
#include "verify/enseignements/VerificateurAbsenceRessource.h"

#include "school/requetes/AnneeScolaireEssai.h"
#include "school/requetes/CoursEssai.h"
#include "verify/VerificationEssai.h"
#include "verify/tables/DeclarationsVerificateurs.h"

#include "verify/contrats/ServiceAbsenceRessource.h"
#include "verify/contrats/ServiceAnnulationCours.h"

#include "school/classes/Salle.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/requetes/RequetesPlaces.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>

using namespace Qt::StringLiterals;
using GR = TypeGenreRessource;

namespace {

// The absence and cancellation services as the tables would take them, each call noted.
class TFauxServicesAbsencesRessources : public TObjetInterfacable,
                                        public IServiceAbsenceRessource,
                                        public IServiceAnnulationCours,
                                        public IServiceCorrectionAbsenceRessource {
    TAV_INTERFACES(TFauxServicesAbsencesRessources, TObjetInterfacable, IServiceAbsenceRessource,
                   IServiceAnnulationCours, IServiceCorrectionAbsenceRessource)
public:
    explicit TFauxServicesAbsencesRessources(TBaseViVur &ABase)
        : TObjetInterfacable(true), FBase(ABase) {}

    // Calls in the order received, one text per call. The methods that do nothing leave no entry
    // here, so an empty list speaks for the noted calls alone.
    QStringList Appels;
    // When true, CorrigerSuperpositions throws after noting its call and before touching a row.
    bool RefuserFusion = false;

    // Registers one object under three interface identifiers, so whichever service the verifier
    // asks for, the call lands in the same Appels. The returned pointer lets the test read that
    // list and set RefuserFusion afterwards.
    static TPtr<TFauxServicesAbsencesRessources> Installer(TBaseViVur &ABase) {
        auto f = ::Creer<TFauxServicesAbsencesRessources>(ABase);
        auto &d = ABase.DictionnaireExtensions();
        // The cast picks the base subobject for this interface. With several interface bases their
        // addresses differ, so each entry needs its own cast to match its identifier.
        d.AjouterExtension(IServiceAbsenceRessource::IID,
                           TPtr<IInterface>(static_cast<IServiceAbsenceRessource *>(f.get())));
        d.AjouterExtension(IServiceAnnulationCours::IID,
                           TPtr<IInterface>(static_cast<IServiceAnnulationCours *>(f.get())));
        d.AjouterExtension(
            IServiceCorrectionAbsenceRessource::IID,
            TPtr<IInterface>(static_cast<IServiceCorrectionAbsenceRessource *>(f.get())));
        return f;
    }

    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> AAbsences,
                                     TypeOptionOperationTableau) override {
        // Goes through Supprimer, so a deletion by array is noted in the same form as a direct
        // one.
        Supprimer(TCardinalDynArray(AAbsences.begin(), AAbsences.end()));
        return {};
    }
    void Supprimer(const TCardinalDynArray &ANumeros) override {
        // Notes the first number alone, while the whole list is deleted: a call with 12 and 15
        // reads "Supprimer 12".
        Appels.append(u"Supprimer %1"_s.arg(ANumeros.value(0)));
        FBase.XiAbsenceRessource->Supprimer(ANumeros);
    }
    void ModifierLesPlaces(uint32_t ANumero, uint32_t ADebut, uint32_t AFin) override {
        Appels.append(u"ModifierLesPlaces %1"_s.arg(ANumero));
        // Works on a copy of the row, so the resource and motive are written back unchanged with
        // the new places.
        TypeAbsenceRessource r = FBase.XiAbsenceRessource->GetExistant(ANumero);
        r.PlaceDebut = ADebut;
        r.PlaceFin = AFin;
        FBase.XiAbsenceRessource->Modifier(ANumero, r);
    }
    uint32_t AjouterPourLeCours(uint32_t, TypeCauseAnnulationCours, uint32_t,
                                const TypeDomaine &) override {
        return 0;
    }
    void EnleverPourLeCours(uint32_t ACours, TypeCauseAnnulationCours ACause, uint32_t ANumero,
                            const TypeDomaine &) override {
        Appels.append(u"EnleverPourLeCours %1"_s.arg(ACours));
        // Finds the cancellation by its course, cause and causing number together, which leaves
        // alone a cancellation of the same course with another cause. The domain passed in is
        // ignored: the whole row goes.
        FBase.XiAnnulationCours->SupprimerNumeros(
            TCardinalDynArray{FBase.XiAnnulationCours->NumeroAnnulation(ACours, ACause, ANumero)});
    }
    void SupprimerToutesSurDomaine(const TypeDomaine &) override {}
    void DeclarerPreventive(uint32_t, const TypeDomaine &) override {}
    void SupprimerPreventives() override {}
    // Keeps the resource's earliest absence, extended over the others, which go.
    void CorrigerSuperpositions(TypeGenreRessource AGenre, uint32_t ARessource, bool AMemeMotif,
                                bool &ACorrige) override {
        // AMemeMotif serves only for this note, where true reads 1 and false reads 0. The merge
        // below takes in the resource's absences whatever their motive, and whether or not they
        // overlap.
        Appels.append(u"CorrigerSuperpositions %1 %2"_s.arg(ARessource).arg(AMemeMotif));
        if (RefuserFusion) throw Exception(u"absence verrouillée"_s);
        TXiAbsenceRessource &t = *FBase.XiAbsenceRessource;
        TCardinalDynArray siennes;
        for (const uint32_t n : t.TousLesNumeros()) {
            const TypeAbsenceRessource &a = t.GetExistant(n);
            // Genre and number are compared together, since a room and a teacher may bear the same
            // number in their own tables.
            if (a.GenreRessource == AGenre && a.NumeroRessource == ARessource) siennes.append(n);
        }
        // Sorted by first place, so that the head of the list is the row to keep and the rest can
        // be cut off with mid(1).
        std::sort(siennes.begin(), siennes.end(), [&](uint32_t A, uint32_t B) {
            return t.GetExistant(A).PlaceDebut < t.GetExistant(B).PlaceDebut;
        });
        // Zero or one absence leaves nothing to merge: the caller is told so and the table is not
        // written.
        ACorrige = siennes.size() > 1;
        if (!ACorrige) return;
        // A copy, widened in the loop and then written back. Places 0-4, 3-7 and 6-8 give a kept
        // row of 0-8. The maximum is taken over them all because the absence that starts last need
        // not end last.
        TypeAbsenceRessource premiere = t.GetExistant(siennes.first());
        for (const uint32_t n : siennes)
            premiere.PlaceFin = std::max(premiere.PlaceFin, t.GetExistant(n).PlaceFin);
        t.Modifier(siennes.first(), premiere);
        // The others go last, since the loop above still reads their end places.
        t.Supprimer(siennes.mid(1));
    }

private:
    // Held by reference, so the base must outlive any call made on the service.
    TBaseViVur &FBase;
};

// The year from 1 September 2021 to 1 July 2022, Monday to Friday, ten places a day; teacher
// MARTIN, ill or on an outing.
struct VerificateurAbsenceRessource : TAnneeScolaireEssai {
    // Empty until AvecServices is called; the tests on missing services rely on that.
    TPtr<TFauxServicesAbsencesRessources> Services;
    uint32_t Martin = 0, Maladie = 0, Sortie = 0;

    void SetUp() override {
        TAnneeScolaireEssai::SetUp();
        Martin = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"MARTIN"_s, u"Paul"_s));
        Maladie = Motif(u"Maladie"_s);
        Sortie = Motif(u"Sortie"_s);
    }
    uint32_t Motif(const QString &ALibelle) {
        TypeMotifAbsenceRessource r{};
        r.Libelle = ALibelle;
        r.OrigineCreation = OCMAR_Utilisateur;
        return Base->XiMotifAbsenceRessource->Creer(r);
    }
    void AvecServices() { Services = TFauxServicesAbsencesRessources::Installer(*Base); }

    // Turns a date and a place within the day, 0 to 9, into a place number counted over the year:
    // P(lundi, 9) is Monday's last place. The tests also use it for week-ends and for dates
    // outside the school year.
    uint32_t P(TDateTime ADate, uint32_t APlace = 0) const {
        return uint32_t(Base->RequetesPlaces->PremierePlaceAnnuelleDeDate(ADate)) + APlace;
    }
    // Creates the row as given, even reversed or off the grid. Zero for the motive or the resource
    // means the default, Maladie or MARTIN, so this helper cannot build an absence with a null
    // reference.
    uint32_t Absence(uint32_t ADebut, uint32_t AFin, uint32_t AMotif = 0,
                     GR AGenre = GR::Professeur, uint32_t ARessource = 0) {
        TypeAbsenceRessource r{};
        r.GenreRessource = AGenre;
        r.NumeroRessource = ARessource ? ARessource : Martin;
        r.NumeroMotif = AMotif ? AMotif : Maladie;
        r.PlaceDebut = ADebut;
        r.PlaceFin = AFin;
        return Base->XiAbsenceRessource->Creer(r);
    }
    // Reads the row by reference from the table; call it again after a correction rather than
    // keeping the result.
    const TypeAbsenceRessource &A(uint32_t ANumero) const {
        return Base->XiAbsenceRessource->GetExistant(ANumero);
    }
    bool Existe(uint32_t ANumero) const { return Base->XiAbsenceRessource->Existe(ANumero); }
    // Returns the report as text. An empty text means that the verifier had nothing to say about
    // the table.
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurAbsenceRessource>(*Base, Base->XiAbsenceRessource,
                                                            ACorriger);
    }
};

// Absences that cannot be repaired are deleted, one kind at a time, while a sound absence in the
// same table survives each pass.
TEST_F(VerificateurAbsenceRessource, LesAbsencesHorsDeLAnneeOuRenverseesSontSupprimees) {
    AvecServices();
    const TDateTime lundi = J(2021, 10, 4);
    const uint32_t saine = Absence(P(lundi), P(lundi, 9));
    struct TCas {
        const char *Nom;
        uint32_t Debut, Fin;
        const char16_t *Message;
    };
    // The reversed case runs from place 5 to place 2 of one Tuesday. The other two straddle a
    // limit of the year, 30 August to 3 September and 27 June to 4 July: being partly inside does
    // not save an absence, and it is not trimmed either.
    const TCas cas[] = {
        {"renversée", P(lundi + 1, 5), P(lundi + 1, 2), u"Place début > place fin pour absence"},
        {"avant l'année", P(J(2021, 8, 30)), P(J(2021, 9, 3), 9),
         u"L'absence du professeur MARTIN du 30/08/2021 au 03/09/2021 est hors année scolaire"},
        {"après l'année", P(J(2022, 6, 27)), P(J(2022, 7, 4)),
         u"L'absence du professeur MARTIN du 27/06/2022 au 04/07/2022 est hors année scolaire"},
    };
    for (const TCas &c : cas) {
        // Each faulty row is created and deleted within its own turn, so a report carries one
        // fault at a time.
        const uint32_t n = Absence(c.Debut, c.Fin);
        const QString texte = Verifier(true);
        const QString entrees = EntreesDeLArticle(texte, u"TXiAbsenceRessource"_s, n);
        EXPECT_TRUE(entrees.contains(QString::fromUtf16(c.Message)))
            << c.Nom << texte.toStdString();
        // A reversed absence is reported for that alone.
        EXPECT_FALSE(entrees.contains(u"hors grille"_s)) << c.Nom << texte.toStdString();
        EXPECT_TRUE(texte.contains(u"Suppression d'absence de MARTIN"_s)) << c.Nom;
        EXPECT_FALSE(Existe(n)) << c.Nom;
        EXPECT_TRUE(Existe(saine)) << c.Nom;
    }
    // With the three faulty rows gone, this also shows that the sound one raises no message.
    EXPECT_TRUE(Verifier(true).isEmpty());
}

// The cancellations an absence outside the year caused are found by the test and withdrawn
// only by the correction, before the absence goes.
TEST_F(VerificateurAbsenceRessource, LesAnnulationsDUneAbsenceHorsAnneePartentALaCorrection) {
    const uint32_t hors = Absence(P(J(2021, 8, 30)), P(J(2021, 9, 3), 9));
    const uint32_t cours = CreerCours(*Base, DomainePlein);
    const uint32_t annulation = AnnulerCours(*Base, cours, cacAbsence, DomainePlein, hors);
    // Control row: a cancellation by hand on another course, with no absence behind it, which must
    // outlive the correction.
    const uint32_t autre =
        AnnulerCours(*Base, CreerCours(*Base, DomainePlein), cacManuelle, DomainePlein);

    // A test alone, then a correction without its services: nothing changes.
    for (const bool corriger : {false, true}) {
        const QString texte = Verifier(corriger);
        EXPECT_TRUE(texte.contains(u"1 annulation(s) de cours causée(s) par l'absence"_s))
            << texte.toStdString();
        // The missing service is reported in the correcting pass and not in the test pass, hence
        // the comparison with corriger itself.
        EXPECT_EQ(texte.contains(u"Service IServiceAbsenceRessource absent"_s), corriger)
            << texte.toStdString();
        EXPECT_TRUE(Existe(hors));
        EXPECT_TRUE(Base->XiAnnulationCours->Existe(annulation));
    }
    AvecServices();
    Verifier(true);
    // Compares the whole list, so the order counts: the cancellation is withdrawn first, and then
    // the absence it refers to is deleted. Any extra noted call would fail here too.
    EXPECT_EQ(Services->Appels,
              QStringList({u"EnleverPourLeCours %1"_s.arg(cours), u"Supprimer %1"_s.arg(hors)}));
    EXPECT_FALSE(Base->XiAnnulationCours->Existe(annulation));
    EXPECT_TRUE(Base->XiAnnulationCours->Existe(autre));
    EXPECT_FALSE(Existe(hors));
}

TEST_F(VerificateurAbsenceRessource, LesBornesHorsGrilleSontRameneesAuxJoursDeLaGrille) {
    AvecServices();
    // Saturday 2, Monday 4 and Friday 8 October 2021; the other dates of the test are offsets from
    // these.
    const TDateTime samedi = J(2021, 10, 2), lundi = samedi + 2, vendredi = lundi + 4;
    // Saturday to the next Sunday: shrunk to Monday's first place and Friday's last.
    const uint32_t semaine = Absence(P(samedi, 3), P(vendredi + 2, 6));
    // A week-end alone has no grid place.
    const uint32_t weekEnd = Absence(P(samedi + 7), P(samedi + 8, 9));
    // Only its end is off the grid.
    const uint32_t fin = Absence(P(lundi + 14, 2), P(samedi + 21, 4));

    const QString essai = Verifier(false);
    EXPECT_TRUE(essai.contains(
        u"Place début (%1) hors grille pour absence de MARTIN sur cycle"_s.arg(P(samedi, 3))))
        << essai.toStdString();
    EXPECT_TRUE(essai.contains(
        u"Place fin (%1) hors grille pour absence de MARTIN sur cycle"_s.arg(P(vendredi + 2, 6))));
    const QString entreesFin = EntreesDeLArticle(essai, u"TXiAbsenceRessource"_s, fin);
    EXPECT_TRUE(entreesFin.contains(u"Place fin ("_s));
    EXPECT_FALSE(entreesFin.contains(u"Place début ("_s)) << entreesFin.toStdString();
    // A pass without correction reports the bounds but makes no noted call to the services.
    EXPECT_TRUE(Services->Appels.isEmpty());

    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(u"Correction places d'absence de MARTIN"_s)) << texte.toStdString();
    // From Saturday 2, place 3, to Sunday 10, place 6, the absence becomes Monday 4, place 0, to
    // Friday 8, place 9. Before that it also covered part of the week-end absence. The fake would
    // have joined all of MARTIN's absences into one, so these separate results hold only if no
    // merge comes before the places are put right.
    EXPECT_EQ(A(semaine).PlaceDebut, P(lundi));
    EXPECT_EQ(A(semaine).PlaceFin, P(vendredi, 9));
    EXPECT_FALSE(Existe(weekEnd));
    EXPECT_EQ(A(fin).PlaceDebut, P(lundi + 14, 2));
    // Saturday 23 October falls back to Friday 22, last place, while the start on Monday 18, place
    // 2, was on the grid and stays.
    EXPECT_EQ(A(fin).PlaceFin, P(vendredi + 14, 9));
    EXPECT_TRUE(Verifier(true).isEmpty());
}

TEST_F(VerificateurAbsenceRessource, LesSuperpositionsDUneRessourceSontFonduesMemeMotifDAbord) {
    AvecServices();
    const TDateTime lundi = J(2021, 11, 8);
    // MARTIN: two illnesses that overlap, and an outing over the second.
    const uint32_t a = Absence(P(lundi, 0), P(lundi, 4));
    // Shares places 3 and 4 with the first illness; the outing that follows shares places 6 and 7
    // with this one.
    Absence(P(lundi, 3), P(lundi, 7));
    Absence(P(lundi, 6), P(lundi, 8), Sortie);
    // Another teacher's absences touch without overlapping; two rooms' overlaps are not
    // followed.
    const uint32_t durand = Base->XiProfesseur->Creer(Base->NouveauProfesseur(u"DURAND"_s, u"A"_s));
    Absence(P(lundi, 0), P(lundi, 4), 0, GR::Professeur, durand);
    // Both bounds belong to an absence, so 0-4 followed by 5-7 has no place in common. An end at 5
    // would be an overlap.
    Absence(P(lundi, 5), P(lundi, 7), 0, GR::Professeur, durand);
    TypeSalle s{};
    s.Nom = u"S1"_s;
    const uint32_t salle = Base->XiSalle->Creer(s);
    Absence(P(lundi, 0), P(lundi, 4), 0, GR::Salle, salle);
    Absence(P(lundi, 2), P(lundi, 6), 0, GR::Salle, salle);

    const QString essai = Verifier(false);
    EXPECT_TRUE(essai.contains(u"Superposition d'absences de même motif du professeur MARTIN."_s))
        << essai.toStdString();
    EXPECT_TRUE(
        essai.contains(u"Superposition d'absences de motifs différents du professeur MARTIN."_s));
    EXPECT_FALSE(essai.contains(u"DURAND"_s));
    EXPECT_FALSE(essai.contains(u"S1"_s));

    // Calls the overlap correction directly, without the table's verifier or its options. It
    // corrects at once and returns its own summary, with a heading that is checked below.
    TPtr<IErreur> resultat;
    TVerificateurAbsenceRessource::VerifierSuperpositionsAbsencesRessource(*Base, resultat);
    const QString texte = TexteErreur(resultat);
    EXPECT_TRUE(texte.startsWith(u"RÉSUMÉ CORRECTIONS"_s)) << texte.toStdString();
    EXPECT_TRUE(texte.contains(u"**** CORRECTION SUPERPOSITION D'ABSENCES RESSOURCE"_s));
    EXPECT_TRUE(texte.contains(
        u"Correction de superpositions d'absences de même motif du professeur MARTIN."_s));
    // The same-motive pass, noted 1, comes before the one for different motives, noted 0. The fake
    // has already joined all three absences in the first call, so the second finds a single row
    // and corrects nothing. DURAND and the room give no call.
    EXPECT_EQ(Services->Appels, QStringList({u"CorrigerSuperpositions %1 1"_s.arg(Martin),
                                             u"CorrigerSuperpositions %1 0"_s.arg(Martin)}));
    // The kept row takes the furthest end of the three, place 8, which comes from the outing.
    EXPECT_EQ(A(a).PlaceFin, P(lundi, 8));
    EXPECT_TRUE(Verifier(true).isEmpty());
}

// Two ways for a merge to fail, a missing service and a service that throws. In both the verifier
// must report the failure and carry on, with the rows left as they were.
TEST_F(VerificateurAbsenceRessource, UneFusionRefuseeOuSansServiceLaisseLesAbsences) {
    const TDateTime lundi = J(2021, 11, 8);
    const uint32_t a = Absence(P(lundi, 0), P(lundi, 4));
    const uint32_t b = Absence(P(lundi, 3), P(lundi, 7));
    const QString sansService = Verifier(true);
    EXPECT_TRUE(sansService.contains(u"Service IServiceCorrectionAbsenceRessource absent"_s))
        << sansService.toStdString();
    AvecServices();
    // The first pass merged nothing, so the same two absences still overlap for this one.
    Services->RefuserFusion = true;
    const QString texte = Verifier(true);
    EXPECT_TRUE(texte.contains(
        u"Correction impossible des superpositions d'absences de même motif du professeur MARTIN."_s))
        << texte.toStdString();
    EXPECT_TRUE(Existe(a) && Existe(b));
    // The end is still 4, not 7: the refusal left no half-done merge behind.
    EXPECT_EQ(A(a).PlaceFin, P(lundi, 4));
}

// Compares the verifier's declared table, reference columns with their kind of correction, and
// extra verifiers with an expected row. The differences come back as a list of texts, so a failure
// names them and an empty list means that they agree.
TEST(DeclarationsVerificateurs, AbsenceRessource) {
    const TPtr<TBaseEcoleEssai> base = CreerBaseEcoleEssai();
    constexpr auto S = TGenreCorrecteur::Suppression;
    constexpr auto M = TGenreCorrecteur::Modification;
    const TDeclarationVerificateur ligne{
        TAV_DECLARATION(AbsenceRessource),
        u"TXiAbsenceRessource",
        {{u"NumeroMotif", S}, {u"NumeroRessource", S}, {u"NumeroSessionDeStage", M, 0}},
        {u"TVerificateurDatesDAbsenceRessource"_s, u"TVerificateurPlacesDAbsenceRessource"_s,
         u"TVerificateurSuperpositionDAbsenceRessource"_s}};
    EXPECT_EQ(EcartsDeclaration(*base, ligne), QStringList());
}

} // namespace
