/*
 * Checks that calls to the substitution service keep their meaning when they cross a generic
 * proxy, where row numbers travel as row identifiers. A recording service is registered in a proxy
 * list beside a test base whose numbers and identifiers deliberately differ. The two crossing
 * tests obtain a client from a round-trip route, call it, then compare three things: what the
 * service recorded, what came back, and the bytes of the last request. The last test skips the
 * route and applies description rows directly to the interface's information, to see that misspelt
 * ones are refused.
 */
#include "services/contrats/FacadeCours.h"
#include "services/substituts/DescriptionSubstitut.h"
#include "services/substituts/ServiceSubstitutDirect.h"
#include "services/support/AllerRetourService.h"

#include "school/BaseEcoleEssai.h"
#include "school/classes/Salle.h"
#include "school/cours/Cours.h"
#include "school/cours/MotifAbsenceRessource.h"
#include "school/cours/OrigineCreationMotifAbsenceRessource.h"
#include "school/enseignements/AbsenceRessource.h"
#include "school/enseignements/AnnulationCours.h"
#include "school/professeurs/Professeur.h"
#include "school/requetes/CoursEssai.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ListeProxiesServicesInvocables.h"
#include "core/socle/Exceptions.h"

#include <gtest/gtest.h>

namespace {

// The substitution service's description over operations that only give back what they
// receive, and record it.
class TSubstitutEcoute : public TServiceSubstitutDirect {
    TAV_CLASSE(TSubstitutEcoute, TServiceSubstitutDirect)
public:
    using TServiceSubstitutDirect::TServiceSubstitutDirect;
    // Numbers received by the latest call. Each override replaces the whole list, so a test must
    // read it before its next call, and the order of the values is the one the override chose.
    QList<uint32_t> Recus;
    // Course that PoserModeleSubstitutTmp writes to its reference and returns. A test sets it on
    // the service object itself before calling through the client.
    uint32_t NouvelleReference = 0;
    void AnnulerCours(uint32_t ACours, TypeDomaine, TypeCauseAnnulationCours, uint32_t ACause,
                      TypeOptionsAnnulationCours, TypeDomaine &ADomaineAnnule,
                      TCardinalDynArray &ASubstitutsCrees) override {
        Recus = {ACours, ACause};
        ADomaineAnnule = TypeDomaine();
        // Gives the course back as the one created substitute, so that a list of course numbers
        // has to be translated on the way out too.
        ASubstitutsCrees = {ACours};
    }
    uint32_t ModifierRessourceSubstitut(uint32_t ACours, TypeGenreRessource, uint32_t ARemplacee,
                                        uint32_t ARemplacante, bool, uint32_t ASalle, TypeDomaine,
                                        TypeDomaine, uint32_t, uint32_t, TypeForcageSubstitut,
                                        TypeOptionsModifRessourceSubstitut) override {
        Recus = {ACours, ARemplacee, ARemplacante, ASalle};
        // Returning the course makes the result itself a number to translate back.
        return ACours;
    }
    void FairePlaceRessource(TypeStatutCours, TypeGenreRessource, uint32_t ARessource, TypeDomaine,
                             uint32_t, uint32_t, uint32_t ACours, TypeForcageSubstitut) override {
        Recus = {ARessource, ACours};
    }
    void PermuterSubstituts(uint32_t ASource, uint32_t ACible, bool, bool, TypeDomaine,
                            uint32_t &ARemplacantSource, uint32_t &ARemplacantCible) override {
        Recus = {ASource, ACible};
        // The two results are crossed: for a source of Cours and a target of Autre, the client
        // must read Autre first and Cours second, so exchanged out parameters would show.
        ARemplacantSource = ACible;
        ARemplacantCible = ASource;
    }
    uint32_t PoserModeleSubstitutTmp(const TypeModeleSubstitutTmp &,
                                     const TypeRecModelesRCRTmp &ARessources,
                                     const TypeRecModelePrecisionsDroitsTmp &APrecisions,
                                     uint32_t &ACoursRef, uint32_t, TypeDomaine, bool,
                                     TypeForcageSubstitut, TypeDomaine) override {
        // The incoming reference must be recorded before it is overwritten below, otherwise the
        // test could not tell what had been sent. The last value is the holder of the first right,
        // not a resource.
        Recus = {ACoursRef, ARessources.ModelesProfesseur.value(0),
                 ARessources.ModelesSalle.value(0),
                 APrecisions.ModelesProfesseur.value(0, {}).NumeroPour};
        ACoursRef = NouvelleReference;
        return ACoursRef;
    }
    TPtr<IResultat> AnnulerOuSupprimerSeances(const TypeCardinalDomaineDynArray &ASeances,
                                              TypeCauseAnnulationCours, uint32_t ACause, bool,
                                              TypeCardinalDomaineDynArray &AEnEchec,
                                              TypeOptionOperationTableau) override {
        Recus = {ASeances.value(0).Numero, ACause};
        // Every session is reported as failed, so the test can compare the out list with the very
        // list it sent.
        AEnEchec = ASeances;
        return nullptr;
    }
    TypeRefus ReporterDesCours(std::span<const uint32_t> ARessources, TypeGenreRessource,
                               std::span<const uint32_t> APlaces, TypeReportGAEV,
                               TDateTime ADateAnnulation, TDateTime ADateReport, int32_t ADelta,
                               bool, TypeForcageSubstitut, TypeReportCours, bool) override {
        // Needs at least one resource and two places, since a span does not check its indexes. The
        // second place is read because its test value is 1, while the first is 0. The dates are
        // kept as their difference in days, and a negative delta wraps to unsigned, which the
        // test's expected value does as well.
        Recus = {ARessources[0], APlaces[1], uint32_t(ADateReport - ADateAnnulation),
                 uint32_t(ADelta)};
        return TypeRefus{CODE_REFUS_OK, CODE_REFUS_NON_IMPLEMENTE};
    }
    TypeRefusMultiple AnnulerReportEntreDeuxDates(std::span<const uint32_t> ARessources,
                                                  TypeGenreRessource, TDateTime, TDateTime,
                                                  bool) override {
        Recus = {ARessources[0]};
        // Fixed lists of different lengths, one of them containing 0, which must come back
        // unchanged.
        return {{CODE_REFUS_OK, {1}}, {CODE_REFUS_ANORMAL, {0, 2}}};
    }
    void SupprimerCoursDeSubstitutionEtAnnulations(
        const TypeCardinalDomaineDynArray &ACours,
        const TypeCardinalDomaineDynArray &AAnnulations) override {
        Recus = {ACours.value(0).Numero, AAnnulations.value(0).Numero};
    }
};

// Row numbers part from identifiers: the first row of each table goes, and the next one made
// takes its number with a new identifier.
struct DescriptionSubstitution : ::testing::Test {
    // Declared first so that it is destroyed last, after the list and the service that were set up
    // with it.
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TListeProxiesServicesInvocables Liste;
    TPtr<TSubstitutEcoute> Service;
    uint32_t Cours = 0, Autre = 0, Professeur = 0, Salle = 0, Absence = 0;

    DescriptionSubstitution() {
        // The base is given its list before the service is created in that same list.
        Base->SetListeProxies(&Liste);
        Service = ::Creer<TSubstitutEcoute>(&Liste, Base.get());
        // If the first course had number 1 and identifier 1, deleting it would free number 1, and
        // the next course would take number 1 with identifier 2. The same create, delete, create
        // sequence is used below for the teacher, the room and the absence.
        Base->XiCours->Supprimer({CreerCours(*Base, DomainePlein)});
        Cours = CreerCours(*Base, DomainePlein);
        // A second course, distinct from the first, for the calls that involve two: the exchange,
        // and the new reference of a posed template.
        Autre = CreerCours(*Base, DomainePlein);
        const auto prof = [&] {
            return Base->XiProfesseur->Creer(Base->NouveauProfesseur(QStringLiteral("P"), {}));
        };
        Base->XiProfesseur->Supprimer({prof()});
        Professeur = prof();
        const auto salle = [&] {
            return Base->XiSalle->Creer(TypeSalle{0, QStringLiteral("S"), 1, 30, 0, false, {}, 0});
        };
        Base->XiSalle->Supprimer({salle()});
        Salle = salle();
        // Created once, without a deleted predecessor: the absences refer to it, but the tests
        // never send its number.
        const uint32_t motif = Base->XiMotifAbsenceRessource->Creer(TypeMotifAbsenceRessource{
            0, OCMAR_Pre_Maladie, 0, {}, QStringLiteral("Maladie"), depAucun, 0});
        // Reads Professeur and motif when it is called, so both must already have their final
        // values. The teacher must be the second one created, as the first is gone.
        const auto absence = [&] {
            TypeAbsenceRessource r{};
            r.GenreRessource = TypeGenreRessource::Professeur;
            r.NumeroRessource = Professeur;
            r.NumeroMotif = motif;
            r.PlaceDebut = 10;
            r.PlaceFin = 15;
            return Base->XiAbsenceRessource->Creer(r);
        };
        Base->XiAbsenceRessource->Supprimer({absence()});
        Absence = absence();
    }
    ~DescriptionSubstitution() override {
        // The service is released before the list is emptied, and the base is detached last. The
        // list is a member destroyed before the base, so the base must not keep its address.
        Service.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }
};

// Course numbers, cause numbers by kind, resources by genre (the room that room is made for
// included) and out parameters cross the generic proxy as their rows' identifiers and come
// back as the same rows.
TEST_F(DescriptionSubstitution, LesNumerosTraversentCommeLeursLignes) {
    // Were number and identifier equal, the checks below would pass with no translation at all, so
    // the test stops here in that case.
    ASSERT_NE(Base->XiCours->IdentDeNumero(Cours), Cours);
    ASSERT_NE(Base->XiAbsenceRessource->IdentDeNumero(Absence), Absence);
    // The route joins the client to the service registered in the list under this interface, and
    // its channel keeps the last request for inspection.
    TAllerRetourService route{Liste, *Base, IServiceSubstitutDirect::IID};
    const TPtr<IServiceSubstitutDirect> client = route.Client<IServiceSubstitutDirect>();

    TypeDomaine annule;
    TCardinalDynArray crees;
    client->AnnulerCours(Cours, DomainePlein, cacAbsence, Absence, {}, annule, crees);
    // The cause is an absence, so its number is looked up in the absence table, and the service
    // must receive the row number again, not the identifier.
    EXPECT_EQ(Service->Recus, (QList<uint32_t>{Cours, Absence}));
    EXPECT_EQ(crees, TCardinalDynArray{Cours});
    // On the wire, the identifiers: the course's, and the absence's as its cause says.
    const auto octets = [](uint32_t AValeur) {
        // The four bytes of the value as they lie in memory. The searches below accept them at any
        // offset, so they show that an identifier is present in the request, not which field holds
        // it.
        return QByteArray(reinterpret_cast<const char *>(&AValeur), 4);
    };
    EXPECT_TRUE(route.Canal->DerniereRequete.contains(octets(Base->XiCours->IdentDeNumero(Cours))));
    EXPECT_TRUE(route.Canal->DerniereRequete.contains(
        octets(Base->XiAbsenceRessource->IdentDeNumero(Absence))));
    // Holds as long as no other argument of this request produces the same four bytes; changing
    // the arguments of the call above can therefore affect it.
    EXPECT_FALSE(route.Canal->DerniereRequete.contains(octets(Absence)));
    // A cause without a table passes its number as it is.
    client->AnnulerCours(Cours, DomainePlein, cacManuelle, 7, {}, annule, crees);
    EXPECT_EQ(Service->Recus, (QList<uint32_t>{Cours, 7}));

    // The same teacher is both replaced and replacement, hence its number twice in the expected
    // list.
    EXPECT_EQ(client->ModifierRessourceSubstitut(Cours, TypeGenreRessource::Professeur, Professeur,
                                                 Professeur, true, Salle, DomainePlein,
                                                 DomainePlein, 0, 1, cForcerNon, {}),
              Cours);
    EXPECT_EQ(Service->Recus, (QList<uint32_t>{Cours, Professeur, Professeur, Salle}));

    // The resource is a room here because the genre says so; the identifier searched for below
    // comes from the room table.
    client->FairePlaceRessource(EnseignementNormal, TypeGenreRessource::Salle, Salle, DomainePlein,
                                0, 1, Cours, cForcerNon);
    EXPECT_EQ(Service->Recus, (QList<uint32_t>{Salle, Cours}));
    EXPECT_TRUE(route.Canal->DerniereRequete.contains(octets(Base->XiSalle->IdentDeNumero(Salle))));

    // Both start at 0, so the expected courses can come from nowhere but the call.
    uint32_t source = 0, cible = 0;
    client->PermuterSubstituts(Cours, Autre, false, false, DomainePlein, source, cible);
    EXPECT_EQ(source, Autre);
    EXPECT_EQ(cible, Cours);

    const TypeCardinalDomaineDynArray seances{TypeCardinalDomaine::Create(Cours, DomainePlein)};
    TypeCardinalDomaineDynArray echecs;
    client->AnnulerOuSupprimerSeances(seances, cacAbsence, Absence, false, echecs,
                                      OOT_ContinuerSiErreur);
    EXPECT_EQ(Service->Recus, (QList<uint32_t>{Cours, Absence}));
    EXPECT_EQ(echecs, seances);

    // A template's resources and rights holders by their tables, its reference both ways.
    TypeModeleSubstitutTmp modele{};
    modele.StatutCours = EnseignementRemplacement;
    TypeRecModelesRCRTmp ressources;
    ressources.ModelesProfesseur = {Professeur};
    ressources.ModelesSalle = {Salle};
    TypeRecModelePrecisionsDroitsTmp precisions;
    // The right's holder kind, a teacher, decides which table translates the number that follows
    // it.
    precisions.ModelesProfesseur = {{GPD_SuppressionCours, GPDP_Professeur, Professeur}};
    // The reference goes in as Cours and must come out as Autre. Two different courses are needed,
    // since an untouched reference would otherwise pass.
    uint32_t reference = Cours;
    Service->NouvelleReference = Autre;
    EXPECT_EQ(client->PoserModeleSubstitutTmp(modele, ressources, precisions, reference, 0,
                                              DomainePlein, false, cForcerNon, {}),
              Autre);
    // In order: the reference as sent, the teacher and room of the resources, then the teacher
    // holding the right.
    EXPECT_EQ(Service->Recus, (QList<uint32_t>{Cours, Professeur, Salle, Professeur}));
    EXPECT_EQ(reference, Autre);
    EXPECT_TRUE(route.Canal->DerniereRequete.contains(
        octets(Base->XiProfesseur->IdentDeNumero(Professeur))));

    // A number that names no row is not sent.
    EXPECT_THROW(client->AnnulerCours(9999, DomainePlein, cacManuelle, 0, {}, annule, crees),
                 EExceptionArticleInexistant);
}

// The postponements: the resources by their genre's table, the refusal set and the refusal
// lists back as they were made. The clearing of arrangements: courses and cancellations by
// their tables.
TEST_F(DescriptionSubstitution, ReportsEtAmenagementsTraversent) {
    TypeAnnulationCours a = Base->XiAnnulationCours->Defaut();
    a.NumeroCours = Cours;
    a.GenreCauseAnnulation = cacManuelle;
    a.DomaineAnnulation = DomainePlein;
    // Creates and deletes a first cancellation, so that the identical one made next has a number
    // different from its identifier, as the fixture does for its own rows.
    Base->XiAnnulationCours->Supprimer({Base->XiAnnulationCours->Creer(a)});
    const uint32_t annulation = Base->XiAnnulationCours->Creer(a);
    ASSERT_NE(Base->XiAnnulationCours->IdentDeNumero(annulation), annulation);
    TAllerRetourService route{Liste, *Base, IServiceSubstitutDirect::IID};
    const TPtr<IServiceSubstitutDirect> client = route.Client<IServiceSubstitutDirect>();
    const auto octets = [](uint32_t AValeur) {
        return QByteArray(reinterpret_cast<const char *>(&AValeur), 4);
    };

    const uint32_t ressources[] = {Professeur};
    // Two places, because the recording service reads the second.
    const uint32_t places[] = {0, 1};
    EXPECT_EQ(client->ReporterDesCours(ressources, TypeGenreRessource::Professeur, places,
                                       cReportGAEVinconnu, 45173.0, 45176.0, -2, true, cForcerNon,
                                       cTronquerEtReporter, false),
              (TypeRefus{CODE_REFUS_OK, CODE_REFUS_NON_IMPLEMENTE}));
    // The dates 45173 and 45176 give 3, and the delta of -2 is compared in its unsigned form.
    EXPECT_EQ(Service->Recus, (QList<uint32_t>{Professeur, 1, 3, uint32_t(-2)}));
    EXPECT_TRUE(route.Canal->DerniereRequete.contains(
        octets(Base->XiProfesseur->IdentDeNumero(Professeur))));
    EXPECT_EQ(client->AnnulerReportEntreDeuxDates(ressources, TypeGenreRessource::Professeur,
                                                  45173.0, 45176.0, false),
              (TypeRefusMultiple{{CODE_REFUS_OK, {1}}, {CODE_REFUS_ANORMAL, {0, 2}}}));
    EXPECT_EQ(Service->Recus, QList<uint32_t>{Professeur});

    // Two lists of the same type go to different tables: the first holds courses, the second
    // cancellations.
    client->SupprimerCoursDeSubstitutionEtAnnulations(
        {TypeCardinalDomaine::Create(Cours, DomainePlein)},
        {TypeCardinalDomaine::Create(annulation, DomainePlein)});
    EXPECT_EQ(Service->Recus, (QList<uint32_t>{Cours, annulation}));
    EXPECT_TRUE(route.Canal->DerniereRequete.contains(
        octets(Base->XiAnnulationCours->IdentDeNumero(annulation))));
}

// A row of the description naming a path or an operation the interface lacks is refused when
// the description is made, with its name.
TEST_F(DescriptionSubstitution, UnCheminMalOrthographieEstRefuse) {
    // Each fault is a one-row array, so it can be passed alone as a complete description. The
    // first lacks a letter in the parameter name, the second adds a step under the list of created
    // substitutes, and the third has a correct path under an operation name short of its final
    // letter.
    const TLigneDescriptionSubstitut fautes[][1] = {
        {{"AnnulerCours", "ANumeroCoursInital", TypeTableNumero::Cours}},
        {{"AnnulerCours", "ASubstitutsCrees.Element", TypeTableNumero::Cours}},
        {{"AnnulerCour", "ANumeroCoursInitial", TypeTableNumero::Cours}},
    };
    for (const auto &f : fautes) {
        // Made afresh for each fault, so that nothing a previous attempt described can influence
        // the next.
        const auto info = InfoServiceInvocableAuto<IServiceSubstitutDirect>();
        try {
            DecrireNumerosSubstitut(*info, *Base, f);
            ADD_FAILURE() << f[0].Chemin;
        } catch (const Exception &e) {
            // The message must name the part at fault: the operation for the third row, the path
            // for the others. Wrapping the name in QByteArray compares the text, where two plain
            // character pointers would compare addresses.
            const QString nom = QString::fromLatin1(
                QByteArray(f[0].Operation) == "AnnulerCour" ? f[0].Operation : f[0].Chemin);
            EXPECT_TRUE(e.Message().contains(nom)) << e.Message().toStdString();
        }
    }
    const auto info = InfoServiceInvocableAuto<IServiceSubstitutDirect>();
    // The counterpart of the refusals: the full set of rows must be accepted, otherwise a function
    // that refused everything would pass the loop above.
    EXPECT_NO_THROW(DecrireNumerosSubstitut(*info, *Base, LignesDescriptionSubstitut()));
}

} // namespace
