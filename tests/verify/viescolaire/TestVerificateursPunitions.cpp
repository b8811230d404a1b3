#include "verify/viescolaire/VerificateursPunitions.h"

#include "verify/VerificationEssai.h"
#include "verify/contrats/ServicesPunitionsVerifiees.h"

#include "school/requetes/AnneeScolaireEssai.h"

#include "school/requetes/RequetesPlaces.h"
#include "school/stages/RelationDocJointEleveEvenementVS.h"
#include "school/viescolaire/NaturePunition.h"
#include "school/viescolaire/ProgrammationPunition.h"
#include "school/viescolaire/ProgrammationSanction.h"
#include "school/viescolaire/Punition.h"
#include "school/viescolaire/RelationIncidentActionEnvisagee.h"
#include "school/viescolaire/RelationIncidentFichierExterne.h"
#include "school/viescolaire/RelationIncidentProtagoniste.h"
#include "school/viescolaire/RelationIncidentSanction.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// One object plays both services, so a punishment change and a session creation or deletion end up
// in the same base. It adds no checks of its own: whatever the verifier asks for is written as
// given.
class TFauxServicesPunition : public TObjetInterfacable,
                              public IServicePunition,
                              public IServiceProgrammationPunition {
    TAV_INTERFACES(TFauxServicesPunition, TObjetInterfacable, IServicePunition,
                   IServiceProgrammationPunition)
public:
    explicit TFauxServicesPunition(TBaseViVur &ABase) : TObjetInterfacable(true), FBase(ABase) {}
    int32_t Ecritures = 0;

    void Modifier(uint32_t APunition, const TypePunition &ARecord) override {
        ++Ecritures;
        FBase.XiPunition->Modifier(APunition, ARecord);
    }
    // The number of the new row comes back through ACree, not as a return value.
    void CreerSurModele(TypeProgrammationPunition &AModele, uint32_t &ACree) override {
        ACree = FBase.XiProgrammationPunition->Creer(AModele);
    }
    // Deletes the rows one by one and ignores the option. An empty span deletes nothing, and the
    // null result means there is nothing to hand back to the caller.
    TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> AProgrammations,
                                     TypeOptionOperationTableau) override {
        for (const uint32_t n : AProgrammations)
            FBase.XiProgrammationPunition->SupprimerNumeros({n});
        return nullptr;
    }

private:
    // Borrowed, not owned: the base must still exist whenever a service method is called.
    TBaseViVur &FBase;
};

struct VerificateursPunitions : TAnneeScolaireEssai {
    TPtr<TFauxServicesPunition> Services;
    uint32_t Retenue = 0, Avertissement = 0;
    // 16 September 2021, a Thursday. Dates count in days, so adding 1 gives the Friday and adding
    // a fraction gives an hour of the same day.
    TDateTime Jeudi = J(2021, 9, 16);

    // The parent set-up comes first because every later step uses Base. The services must be in
    // place before a correcting run, and the two natures before any punishment is made.
    void SetUp() override {
        TAnneeScolaireEssai::SetUp();
        Services = InstallerServiceEssai<IServicePunition, TFauxServicesPunition>(*Base);
        // The same object is registered a second time, under the other interface's identifier. The
        // cast selects that interface's base subobject, which is the one a caller asking for this
        // identifier expects.
        Base->DictionnaireExtensions().AjouterExtension(
            IServiceProgrammationPunition::IID,
            TPtr<IInterface>(static_cast<IServiceProgrammationPunition *>(Services.get())));
        Retenue = Nature(u"Retenue"_s, true);
        Avertissement = Nature(u"Avertissement"_s, false);
    }
    uint32_t Nature(const QString &ALibelle, bool AProgrammable) {
        TypeNaturePunition n;
        // Defaults are filled in before the two fields are set; in the other order they could
        // overwrite the label and the flag.
        Base->XiNaturePunition->ValeursParDefautDe(n);
        n.Libelle = ALibelle;
        n.Programmable = AProgrammable;
        return Base->XiNaturePunition->Creer(n);
    }
    // Writes the row directly to the table, so inconsistent combinations such as no date and no
    // place can be stored. An omitted place stays 0, which the tests use for "no place".
    uint32_t Punition(uint32_t ANature, double ADate, uint32_t APlace = 0, bool AHorsCours = false,
                      bool AMultiple = false) {
        TypePunition p = Base->XiPunition->Defaut();
        // The pupil's name uses the row count before this creation: with two punishments stored,
        // the next pupil is E2. Each punishment so gets a pupil of its own.
        p.NumeroEleve = Base->CreerEleve(u"E%1"_s.arg(Base->XiPunition->NombreArticles()));
        p.NumeroNaturePunition = ANature;
        p.DateDemande = ADate;
        p.PlaceDemandee = APlace;
        p.HorsCours = AHorsCours;
        p.RetenueMultiple = AMultiple;
        return Base->XiPunition->Creer(p);
    }
    // Adds sessions on consecutive days from Jeudi: with AFois = 3 they fall on 16, 17 and 18
    // September. Zero adds none.
    void Programmer(uint32_t APunition, int32_t AFois) {
        for (int32_t i = 0; i < AFois; ++i) {
            TypeProgrammationPunition s = Base->XiProgrammationPunition->Defaut();
            s.NumeroPunition = APunition;
            s.DateExecution = Jeudi + i;
            Base->XiProgrammationPunition->Creer(s);
        }
    }
    const TypePunition &P(uint32_t APunition) const {
        return Base->XiPunition->GetExistant(APunition);
    }
    // With false the table is only examined; with true the corrections are applied too. Both
    // return the report text.
    QString Verifier(bool ACorriger) {
        return VerifierTable<TVerificateurPunition>(*Base, Base->XiPunition, ACorriger);
    }
};

TEST_F(VerificateursPunitions, ProgrammationsDates) {
    // A place inside that Thursday, three after its first one. The date can therefore be recovered
    // from it, which the undated punishment below relies on.
    const uint32_t place = uint32_t(Base->RequetesPlaces->PremierePlaceAnnuelleDeDate(Jeudi) + 3);
    const uint32_t aProgrammer = Punition(Retenue, Jeudi);
    const uint32_t perdue = Nature(u"Perdue"_s, true), sansNature = Punition(perdue, Jeudi);
    // Deleted only after a punishment refers to it, which leaves that punishment with a nature
    // number that leads nowhere.
    Base->XiNaturePunition->SupprimerNumeros({perdue});
    // 0.4 of a day is 9 h 36, so this date carries an hour that the verifier should refuse.
    const uint32_t avecHeure = Punition(Avertissement, Jeudi + 0.4);
    const uint32_t sansDate = Punition(Avertissement, 0, place);
    const uint32_t horsCours = Punition(Avertissement, 0, 0, true);
    const uint32_t rien = Punition(Avertissement, 0);
    const uint32_t ordinaire = Punition(Avertissement, Jeudi, place),
                   multiple = Punition(Retenue, Jeudi, place, false, true);
    // Both punishments get the same three sessions; the one that must keep them has the multiple
    // flag set.
    Programmer(ordinaire, 3);
    Programmer(multiple, 3);
    // Noted before any correction, because the numbers of deleted sessions could not be read back
    // afterwards.
    const TCardinalDynArray seances =
        Base->XiProgrammationPunition->ProgrammationsDePunition(ordinaire);
    struct TCas {
        const char *Nom;
        uint32_t Punition;
        QString Texte; // empty when it passes
    };
    // Each row pairs a punishment with a fragment of its expected message, so rewording a message
    // in the verifier means changing it here too. The lost nature expects no entry although its
    // punishment has no session, and being outside lessons excuses a missing date.
    const TCas cas[] = {
        {"retenue sans séance", aProgrammer,
         u"Vérification Punition : programmationPunition manquante numéro %1"_s.arg(aProgrammer)},
        {"nature perdue", sansNature, {}},
        {"date avec heure", avecHeure,
         u"la date ne doit pas contenir de partie fractionnaire pour la punition %1"_s.arg(
             avecHeure)},
        {"place sans date", sansDate,
         u"date demandée ne doit pas être 0 pour la punition %1"_s.arg(sansDate)},
        {"hors cours sans date", horsCours, {}},
        {"ni date ni place", rien,
         u"date demandée ne doit pas être 0 pour la punition %1"_s.arg(rien)},
        {"trois séances", ordinaire,
         u"La punition possède plusieurs programmations sans être une retenue multiple"_s},
        {"retenue multiple", multiple, {}},
    };
    const QString test = Verifier(false);
    for (const TCas &c : cas) {
        // Only the entries of this punishment are kept, so a message raised for another row can't
        // satisfy the case.
        const QString entrees = EntreesDeLArticle(test, u"TXiPunition"_s, c.Punition);
        if (c.Texte.isEmpty())
            EXPECT_TRUE(entrees.isEmpty()) << c.Nom << "\n" << test.toStdString();
        else
            EXPECT_TRUE(entrees.contains(c.Texte)) << c.Nom << "\n" << test.toStdString();
    }
    // The report-only run announced the surplus sessions but must not have deleted them.
    EXPECT_EQ(Base->XiProgrammationPunition->ProgrammationsDePunition(ordinaire).size(), 3);

    // This message belongs to the correcting run. The punishment with a lost nature also has a
    // date and no place, yet the first run was expected to say nothing about it.
    EXPECT_TRUE(Verifier(true).contains(u"La punition a une date et une place = 0"));
    EXPECT_EQ(Base->XiProgrammationPunition->ProgrammationsDePunition(aProgrammer).size(), 1);
    // Cut to the day, then given that day's place.
    EXPECT_EQ(P(avecHeure).DateDemande, Jeudi);
    // The place is looked up from the date without its hour, so it is that of the day's start and
    // not of 9 h 36.
    EXPECT_EQ(P(avecHeure).PlaceDemandee,
              uint32_t(Base->RequetesPlaces->PlaceAnnuelleDeDateHeure(Jeudi)));
    // The date was 0 and is worked out from the place, which lies in that Thursday.
    EXPECT_EQ(P(sansDate).DateDemande, Jeudi);
    // Of the three sessions, the one with the lowest number survives. Taking the minimum avoids
    // relying on the order in which the list was returned.
    EXPECT_EQ(Base->XiProgrammationPunition->ProgrammationsDePunition(ordinaire),
              TCardinalDynArray{*std::min_element(seances.begin(), seances.end())});
    EXPECT_EQ(Base->XiProgrammationPunition->ProgrammationsDePunition(multiple).size(), 3);
    // Only the punishment that has neither is met again.
    const QString apres = Verifier(false);
    EXPECT_TRUE(apres.contains(u">TXiPunition>%1>"_s.arg(rien)));
    // Counts the marker over the whole report, so an entry for any other punishment would make the
    // total exceed 1.
    EXPECT_EQ(apres.count(u"¤"_s), 1) << apres.toStdString();
}

// Each row carries a count written by hand next to the table's name. When a verifier gains or
// loses a corrected field, its row has to change as well.
TEST(VerificateursPunitionsReferences, ChaqueCorrecteurTrouveSonChamp) {
    const TPtr<TBaseEcoleEssai> b = CreerBaseEcoleEssai();
    const TCasCorrecteurs cas[] = {
        TAV_CAS_CORRECTEURS(b, Punition, 8),
        TAV_CAS_CORRECTEURS(b, ProgrammationPunition, 5),
        TAV_CAS_CORRECTEURS(b, ProgrammationSanction, 1),
        TAV_CAS_CORRECTEURS(b, RelationIncidentActionEnvisagee, 2),
        TAV_CAS_CORRECTEURS(b, RelationIncidentFichierExterne, 2),
        TAV_CAS_CORRECTEURS(b, RelationIncidentProtagoniste, 5),
        TAV_CAS_CORRECTEURS(b, RelationIncidentSanction, 2),
        TAV_CAS_CORRECTEURS(b, RelationDocJointEleveEvenementVS, 2),
    };
    // EXPECT lets the loop go on after a mismatch, so one run names every table that disagrees.
    for (const TCasCorrecteurs &c : cas) EXPECT_EQ(c.Retenus, c.Declares) << c.Nom;
}

} // namespace
