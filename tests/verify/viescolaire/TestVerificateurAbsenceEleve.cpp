/*
 * Tests the verifier of pupils' absences: overlaps merged, bounds outside the school year, missing
 * follow-ups. The fixture fills a school year, and a fake service stands for both the absence and
 * the follow-up services, changing the base's tables and noting its calls. A test creates absences
 * by place number, runs the verifier with or without corrections, then reads the report and the
 * tables. AvecServices must be called before a run that is to correct something; without it, the
 * verifier reports the service as absent.
 */
#include "verify/viescolaire/VerificateurAbsenceEleve.h"

#include "school/requetes/AnneeScolaireEssai.h"
#include "verify/VerificationEssai.h"

#include "verify/contrats/ServicesAbsencesVerifiees.h"

#include "school/requetes/RequetesPlaces.h"
#include "school/viescolaire/AbsenceEleve.h"
#include "school/viescolaire/MotifAbsenceEleve.h"
#include "school/viescolaire/SuiviAbsenceRetard.h"

#include "data/verification/ErreursVerification.h"
#include "data/verification/OptionsVerification.h"

#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

// The absence services as the tables would take them, each call noted; a deletion of an
// absence of Refusees raises.
class TFauxServicesAbsences : public TObjetInterfacable,
                              public IServiceAbsenceEleve,
                              public IServiceSuiviAbsenceRetard {
    TAV_INTERFACES(TFauxServicesAbsences, TObjetInterfacable, IServiceAbsenceEleve,
                   IServiceSuiviAbsenceRetard)
public:
    explicit TFauxServicesAbsences(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}

    QStringList Appels;
    TCardinalDynArray Refusees;

    static TPtr<TFauxServicesAbsences> Installer(TBaseViVur &ABase) {
        // The global qualifier is needed: inside the class, the member Creer hides the function
        // that makes objects.
        TPtr<TFauxServicesAbsences> f = ::Creer<TFauxServicesAbsences>(ABase);
        auto &d = ABase.DictionnaireExtensions();
        // One object is entered under two identifiers. The class has several interface bases, so
        // each cast picks the one that goes with the identifier.
        d.AjouterExtension(IServiceAbsenceEleve::IID,
                           TPtr<IInterface>(static_cast<IServiceAbsenceEleve *>(f.get())));
        d.AjouterExtension(IServiceSuiviAbsenceRetard::IID,
                           TPtr<IInterface>(static_cast<IServiceSuiviAbsenceRetard *>(f.get())));
        return f;
    }

    void ModifierPlaceFin(uint32_t ANumeroAbsence, uint32_t APlaceFin) override {
        Appels.append(u"ModifierPlaceFin %1 %2"_s.arg(ANumeroAbsence).arg(APlaceFin));
        TypeAbsenceEleve r = FBase.XiAbsenceEleve->GetExistant(ANumeroAbsence);
        r.PlaceFin = APlaceFin;
        FBase.XiAbsenceEleve->Modifier(ANumeroAbsence, r);
    }
    void Supprimer(const TCardinalDynArray &ANumeros) override {
        Appels.append(u"Supprimer"_s);
        // Refusals are looked for before anything is erased, so a list with one refused absence
        // leaves all of them in place.
        for (const uint32_t n : ANumeros)
            if (Refusees.contains(n)) throw Exception(u"absence verrouillée"_s);
        Effacer(ANumeros);
    }
    void SupprimerTableau(const TCardinalDynArray &ANumeros, TypeOptionOperationTableau) override {
        Appels.append(u"SupprimerTableau"_s);
        // Unlike Supprimer, passes over the refused absences without raising and erases the
        // others.
        for (const uint32_t n : ANumeros)
            if (!Refusees.contains(n)) Effacer({n});
    }
    void Creer(const TypeSuiviAbsenceRetard &ASuivi, uint32_t &ANumeroCree) override {
        Appels.append(u"CreerSuivi %1"_s.arg(ASuivi.NumeroElement));
        ANumeroCree = FBase.XiSuiviAbsenceRetard->Creer(ASuivi);
    }

private:
    TBaseViVur &FBase;
    // The follow-ups go with their absence.
    void Effacer(const TCardinalDynArray &ANumeros) {
        for (const uint32_t n : ANumeros) {
            FBase.XiSuiviAbsenceRetard->SupprimerNumeros(
                FBase.XiSuiviAbsenceRetard->SuivisDeElement(n, GAR_Absence));
            FBase.XiAbsenceEleve->SupprimerNumeros(TCardinalDynArray{n});
        }
    }
};

// A year from 1 September 2021 to 1 July 2022 on ten places a day; Lea's absences.
struct VerificateurAbsenceEleve : TAnneeScolaireEssai {
    TPtr<TFauxServicesAbsences> Services;
    uint32_t Lea = 0, Motif = 0;

    void SetUp() override {
        // First, because the lines below need the base it prepares.
        TAnneeScolaireEssai::SetUp();
        TypeMotifAbsenceEleve m;
        Base->XiMotifAbsenceEleve->MotifPredefini(OCMAE_Expl_MotifNonEncoreConnu, m);
        m.Libelle = u"Motif non encore connu"_s;
        Motif = Base->XiMotifAbsenceEleve->Creer(m);
        Lea = Base->CreerEleve(u"MARTIN"_s, u"Léa"_s);
    }
    // Kept out of SetUp so that a test can also run with no service installed.
    void AvecServices() { Services = TFauxServicesAbsences::Installer(*Base); }

    // Place number of a date in the year, plus a rank in the day: with ten places a day, ranks 0
    // to 9 stay on that date.
    uint32_t P(TDateTime ADate, uint32_t APlace = 0) const {
        return uint32_t(Base->RequetesPlaces->PremierePlaceAnnuelleDeDate(ADate)) + APlace;
    }
    // An absence with its follow-up, as the absence service makes one.
    uint32_t Absence(uint32_t ADebut, uint32_t AFin, uint32_t AEleve = 0) {
        TypeAbsenceEleve r = Base->XiAbsenceEleve->Defaut();
        // A pupil number of 0 stands for Léa.
        r.NumeroEleve = AEleve ? AEleve : Lea;
        r.NumeroMotif = r.NumeroMotifParent = Motif;
        r.PlaceDebut = ADebut;
        r.PlaceFin = AFin;
        const uint32_t n = Base->XiAbsenceEleve->Creer(r);
        TypeSuiviAbsenceRetard s = Base->XiSuiviAbsenceRetard->Defaut();
        s.GenreAbsenceRetard = GAR_Absence;
        s.NumeroElement = n;
        Base->XiSuiviAbsenceRetard->Creer(s);
        return n;
    }
    const TypeAbsenceEleve &A(uint32_t ANumero) const {
        return Base->XiAbsenceEleve->GetExistant(ANumero);
    }
    // The whole verifier over every absence: with corrections, or a test only.
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurAbsenceEleve>(*Base, Base->XiAbsenceEleve, ACorriger);
    }
};

TEST_F(VerificateurAbsenceEleve, UneChaineDeChevauchementsEstFondueDansSaPremiereAbsence) {
    AvecServices();
    const TDateTime lundi = J(2021, 10, 4);
    // The third starts inside the second, after the first's end.
    const uint32_t a = Absence(P(lundi, 0), P(lundi, 4));
    const uint32_t b = Absence(P(lundi, 3), P(lundi, 7));
    // The first absence covers places 0 to 4 and this one 6 to 9. They meet only through the
    // second, 3 to 7: the end goes from 4 to 7, then to 9.
    const uint32_t c = Absence(P(lundi, 6), P(lundi, 9));
    const uint32_t seule = Absence(P(lundi + 2), P(lundi + 2, 3));
    // Shares places with the first absence but belongs to another pupil, so it must stay.
    const uint32_t autre = Absence(P(lundi, 2), P(lundi, 5), Base->CreerEleve(u"DURAND"_s));

    TPtr<IErreur> resultat;
    TVerificateurAbsenceEleve::VerifierChevauchementAbsence(*Base, resultat);
    const QString texte = TexteErreur(resultat);
    EXPECT_TRUE(texte.startsWith(u"RÉSUMÉ CORRECTIONS")) << texte.toStdString();
    EXPECT_TRUE(texte.contains(u"2 absence(s) chevauche(nt) l'absence courante."));
    EXPECT_TRUE(texte.contains(u"2 absence(s) a/ont été supprimée(s)."));
    // The chain is reported once, from its first absence, and not again from the second.
    EXPECT_EQ(texte.count(u"chevauche(nt)"_s), 1) << texte.toStdString();
    EXPECT_EQ(A(a).PlaceFin, P(lundi, 9));
    EXPECT_FALSE(Base->XiAbsenceEleve->Existe(b));
    EXPECT_FALSE(Base->XiAbsenceEleve->Existe(c));
    for (const uint32_t n : {seule, autre}) EXPECT_TRUE(Base->XiAbsenceEleve->Existe(n));

    // The full verifier, follow-ups included, finds nothing more after the merge.
    EXPECT_TRUE(Verifier(true).isEmpty());
}

TEST_F(VerificateurAbsenceEleve, UnMemeVerificateurSuitLesChangementsDUnPassageALAutre) {
    AvecServices();
    const TDateTime lundi = J(2021, 10, 4), mardi = lundi + 1;
    // Two chains of one pupil, corrected in one pass.
    const uint32_t a = Absence(P(lundi, 0), P(lundi, 4));
    const uint32_t b = Absence(P(lundi, 2), P(lundi, 5));
    const uint32_t c = Absence(P(mardi, 0), P(mardi, 2));
    const uint32_t d = Absence(P(mardi, 1), P(mardi, 6));
    const auto v = Creer<TVerificateurAbsenceEleve>(Base.get(), Base->XiAbsenceEleve, true);
    const auto options = Creer<TImplOptionsVerification>(uint8_t(cVerifCorriger | cVerifForcee));
    TPtr<IErreur> e;
    v->VerifierSpecifiques(e, options.get(), nullptr, nullptr);
    EXPECT_EQ(TexteErreur(e).count(u"1 absence(s) a/ont été supprimée(s)."_s), 2)
        << TexteErreur(e).toStdString();
    EXPECT_EQ(A(a).PlaceFin, P(lundi, 5));
    EXPECT_EQ(A(c).PlaceFin, P(mardi, 6));
    for (const uint32_t n : {b, d}) EXPECT_FALSE(Base->XiAbsenceEleve->Existe(n));
    // An absence entered between two runs is met by the next one.
    const uint32_t nouvelle = Absence(P(lundi, 5), P(lundi, 8));
    // The first absence now ends on place 5, where the new one starts: a single shared place
    // counts as an overlap, and the end moves on to 8.
    v->VerifierSpecifiques(e, options.get(), nullptr, nullptr);
    EXPECT_TRUE(TexteErreur(e).contains(u"1 absence(s) chevauche(nt) l'absence courante."));
    EXPECT_FALSE(Base->XiAbsenceEleve->Existe(nouvelle));
    EXPECT_EQ(A(a).PlaceFin, P(lundi, 8));
}

TEST_F(VerificateurAbsenceEleve, UnTestSeulNeChangeRienEtUnServiceAbsentNonPlus) {
    const TDateTime lundi = J(2021, 10, 4);
    const uint32_t a = Absence(P(lundi, 0), P(lundi, 4));
    const uint32_t b = Absence(P(lundi, 3), P(lundi, 7));
    // Starts before 1 September and ends before the October absences, so it is at fault for its
    // bounds alone.
    const uint32_t hors = Absence(P(J(2021, 8, 30)), P(J(2021, 9, 20)));

    // The same records serve both turns, as neither may change them.
    for (const bool corriger : {false, true}) {
        const QString texte = Verifier(corriger);
        EXPECT_TRUE(texte.contains(u"1 absence(s) chevauche(nt)")) << texte.toStdString();
        EXPECT_TRUE(texte.contains(u"absence éronée")) << texte.toStdString();
        // The absent service is mentioned only when a correction is asked for.
        EXPECT_EQ(texte.contains(u"Service IServiceAbsenceEleve absent"), corriger)
            << texte.toStdString();
        EXPECT_EQ(A(a).PlaceFin, P(lundi, 4));
        for (const uint32_t n : {b, hors}) EXPECT_TRUE(Base->XiAbsenceEleve->Existe(n));
    }
}

TEST_F(VerificateurAbsenceEleve, LesBornesHorsDeLAnneeSontSignaleesPuisSupprimees) {
    AvecServices();
    const uint32_t ouverte = 0xFFFFFFFF;
    const TDateTime octobre = J(2021, 10, 4);
    struct TCas {
        TDateTime Debut;
        uint32_t Fin;
        bool Signalee;
        const char16_t *Bornes;
    };
    // Rank 9 is the last place of the day, so the end still reads 04/10/2021.
    const uint32_t finOctobre = P(octobre, 9);
    const TCas cas[] = {
        {octobre, ouverte, false, u""},
        {octobre, finOctobre, false, u""},
        {J(2021, 8, 30), finOctobre, true, u"(Début : ? - Fin : 04/10/2021)"},
        {J(2021, 8, 30), ouverte, true, u"(Début : ? - Fin : ?)"},
        {J(2022, 6, 30), P(J(2022, 7, 4)), true, u"(Début : 30/06/2022 - Fin : ?)"},
    };
    for (const TCas &c : cas) {
        const uint32_t n = Absence(P(c.Debut), c.Fin);
        const QString texte = Verifier(true);
        EXPECT_EQ(texte.contains(u"L'élève MARTIN Léa possède une absence éronée "_s +
                                 QString::fromUtf16(c.Bornes)),
                  c.Signalee)
            << texte.toStdString();
        // An absence reported is also deleted in the same run; the open end alone is no fault.
        EXPECT_EQ(Base->XiAbsenceEleve->Existe(n), !c.Signalee);
        // Clears the accepted absence, which would otherwise overlap the next case: the first two
        // start on the same place.
        if (Base->XiAbsenceEleve->Existe(n)) Services->Supprimer({n});
    }
    // A refused deletion is reported and leaves the absence for the next run.
    const uint32_t refusee = Absence(P(J(2021, 8, 30)), finOctobre);
    Services->Refusees = {refusee};
    EXPECT_TRUE(Verifier(true).contains(u"Suppression de l'absence impossible"));
    EXPECT_TRUE(Base->XiAbsenceEleve->Existe(refusee));
}

TEST_F(VerificateurAbsenceEleve, UnSuiviManquantEstCree) {
    AvecServices();
    const uint32_t a = Absence(P(J(2021, 10, 4)), P(J(2021, 10, 4), 3));
    // Absence() makes a follow-up too, so it has to be removed to get the fault.
    Base->XiSuiviAbsenceRetard->SupprimerNumeros(
        Base->XiSuiviAbsenceRetard->SuivisDeElement(a, GAR_Absence));
    EXPECT_TRUE(Verifier(false).contains(u"Suivi Absence manquant"));
    Verifier(true);
    EXPECT_TRUE(Base->XiSuiviAbsenceRetard->ElementAvecSuiviSansMedia(a, GAR_Absence));
    // Exactly one call: the test-only run before it created nothing.
    EXPECT_EQ(Services->Appels, QStringList{u"CreerSuivi %1"_s.arg(a)});
    EXPECT_TRUE(Verifier(true).isEmpty());
}

} // namespace
