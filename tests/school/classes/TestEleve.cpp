/*
 * Checks the pupil table of a school test base: creation and unique keys, coming of age and
 * departure, the extraction flag, tolerant searches and the sorting of an import into created and
 * changed pupils. The fixture creates one login that pupils share, because a pupil cannot be
 * created without it. Helpers separate building a pupil record from storing it, so a test can
 * alter fields in between. One test also registers a hook on the table that refuses changes to a
 * chosen row, to see how a list update behaves when a write fails.
 */
#include "school/classes/Eleve.h"

#include "school/BaseEcoleEssai.h"

#include "core/dates/DateHeure.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "school/eleves/Authentifiant.h"
#include "school/eleves/AutorisationSortie.h"
#include "school/eleves/GenreAuthentifiant.h"
#include "school/eleves/ModificationSiecle.h"
#include "school/eleves/OrigineCreationAutorisationSortie.h"
#include "school/etablissement/Contrat.h"
#include "school/etablissement/DivisionGEP.h"
#include "school/etablissement/EtablissementBase.h"
#include "school/etablissement/FichierExterne.h"
#include "school/tables/CompteurChangements.h"
#include "school/types/GenreRessource.h"
#include "school/types/GenresVieScolaire.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// Refuses every change of one row.
class TRefusModification : public TAccrocheXi {
public:
    // The table is given a pointer to this object, so the destructor must withdraw it. The table
    // has to outlive the hook, which holds when the hook is a local variable of a test.
    TRefusModification(TCustomXi &ATable, uint32_t ANumero) : FTable(ATable), FNumero(ANumero) {
        FTable.AjouterAccroche(this);
    }
    ~TRefusModification() override { FTable.RetirerAccroche(this); }

private:
    bool AccepterCreation(uint32_t, const void *) override { return true; }
    void Creation(uint32_t, const void *) override {}
    bool AccepterModification(uint32_t ANumero, const void *, const void *) override {
        // False refuses the change. Other rows pass, which makes it possible to tell a stopped
        // list from a general refusal.
        return ANumero != FNumero;
    }
    void AvantModification(uint32_t, const void *, const void *) override {}
    void ApresModification(uint32_t, const void *) override {}
    void Suppression(uint32_t, const void *) override {}
    void Vidage() override {}

    TCustomXi &FTable;
    uint32_t FNumero;
};

struct TElevesEssai : ::testing::Test {
    TPtr<TBaseEcoleEssai> Base = CreerBaseEcoleEssai();
    TXiEleve &E = *Base->XiEleve;
    // Every pupil needs its own login and a workspace login: both may be shared here.
    uint32_t Login = [this] {
        TypeAuthentifiant r{};
        r.GenreAuthentifiant = GAut_ENT;
        r.GenreConnexion = GConnex_Eleves;
        r.Login = TypeLoginChiffre::Create(u"eleve"_s);
        r.MotDePasse = TypeMotDePasseChiffre::Create(u"secret"_s);
        return Base->XiAuthentifiant->Creer(r);
    }();

    // Returns a complete record without storing it. The same login fills both login fields,
    // neither of which may be 0.
    TypeEleve Eleve(const QString &ANom, const QString &APrenom, TDateTime ANaissance) const {
        TypeEleve r;
        E.ValeursParDefautDe(r);
        r.Nom = ANom;
        r.Prenom = APrenom;
        r.InfoNaissance.Date = ANaissance;
        r.NumeroAuthentifiant = Login;
        r.NumeroAuthentifiantENT = Login;
        return r;
    }
    // With the default first name and birth date, a different surname is enough to keep the key
    // unique.
    uint32_t Creer(const QString &ANom, const QString &APrenom = u"Léa"_s,
                   TDateTime ANaissance = 40000) {
        return E.Creer(Eleve(ANom, APrenom, ANaissance));
    }
};
} // namespace

TEST_F(TElevesEssai, NouvelEleve) {
    TypeEleve r;
    E.ValeursParDefautDe(r);
    EXPECT_EQ(r.IdPrv, 0xFFFFFFFFu);
    EXPECT_TRUE(r.AccesEspaceEleve);
    EXPECT_FALSE(r.InterdictionReponseMessage);
    EXPECT_EQ(r.ScolariteActive.NumeroAutorisationSortie,
              Base->XiAutorisationSortie->AutorisationPredefinie(OCASo_Pre_Annuelle));
    // The comparison above would also hold if both sides were 0; this rules that out.
    EXPECT_NE(r.ScolariteActive.NumeroAutorisationSortie, 0u);
    EXPECT_EQ(r.NumeroDefautEtablissementBase,
              Base->XiEtablissementBase->NumeroEtablissementBasePrincipal());
    // The logins and the exit authorisation may not be 0.
    EXPECT_THROW(E.Creer(r), EExceptionReferencementInvalide);
    const uint32_t n = Creer(u"Durand"_s);
    EXPECT_THROW(Base->XiAutorisationSortie->Supprimer(
                     TCardinalDynArray{r.ScolariteActive.NumeroAutorisationSortie}),
                 EExceptionReferencementArticleSurSuppression);
    EXPECT_EQ(E.ElevesDeAutorisationSortie(r.ScolariteActive.NumeroAutorisationSortie),
              TCardinalDynArray{n});
}

TEST_F(TElevesEssai, ClesUniques) {
    const uint32_t a = Creer(u"Durand"_s);
    // Surname, first name and birth date form the key: the same names one day later are accepted.
    EXPECT_THROW(Creer(u"Durand"_s), EExceptionCreationImpossible);
    const uint32_t b = Creer(u"Durand"_s, u"Léa"_s, 40001);
    EXPECT_EQ(E.NumeroParNomPrenomDate(u"Durand"_s, u"Léa"_s, 40001), b);

    // Empty national numbers, CAS identities and photos stand in any number of rows.
    TypeEleve r = Eleve(u"Martin"_s, u"Tom"_s, 40000);
    r.NumeroNational = u"123"_s;
    r.NumeroAuthentifiantCAS = Login;
    r.NumeroFichierExternePhoto = Base->XiFichierExterne->Creer(TypeFichierExterne{});
    const uint32_t c = E.Creer(r);
    // Each case clears the fields tested before it. The first copy clashes on three fields, the
    // second on two, and the last on the photo alone, so that each key is reached in turn.
    const struct {
        const char *champ;
        void (*changer)(TypeEleve &);
    } doublons[] = {
        {"NumeroNational", [](TypeEleve &) {}},
        {"NumeroAuthentifiantCAS", [](TypeEleve &e) { e.NumeroNational.clear(); }},
        {"NumeroFichierExternePhoto",
         [](TypeEleve &e) {
             e.NumeroNational.clear();
             e.NumeroAuthentifiantCAS = 0;
         }},
    };
    for (const auto &d : doublons) {
        TypeEleve autre = r;
        // A new first name keeps the name and birth date key from causing the refusal.
        autre.Prenom = u"Autre"_s;
        d.changer(autre);
        EXPECT_THROW(E.Creer(autre), EExceptionCreationImpossible) << d.champ;
    }
    EXPECT_EQ(E.NumeroParNumeroNational(u"123"_s), c);
    // Two pupils have no national number, but an empty one is not searched for and gives 0. The
    // photo and identity lookups treat 0 the same way.
    EXPECT_EQ(E.NumeroParNumeroNational(QString()), 0u);
    EXPECT_EQ(E.NumeroParFichierPhoto(r.NumeroFichierExternePhoto), c);
    EXPECT_EQ(E.NumeroParFichierPhoto(0), 0u);
    EXPECT_EQ(E.ElevesDeAuthentifiantCAS(Login), TCardinalDynArray{c});
    EXPECT_EQ(E.ElevesDeAuthentifiantCAS(0), TCardinalDynArray{});
    EXPECT_NE(a, 0u);
}

TEST_F(TElevesEssai, MajoriteEtSortie) {
    // Today, so that the lists, which ask the clock, see the same majors.
    const TDateTime date = std::trunc(Maintenant());
    // The limit is strict: exactly JoursMajorite days is not yet of age at that date, one day more
    // is. Without a birth date a pupil is never of age, whatever the date asked here.
    const uint32_t juste = Creer(u"A"_s, u"a"_s, date - TXiEleve::JoursMajorite);
    const uint32_t plus = Creer(u"B"_s, u"b"_s, date - TXiEleve::JoursMajorite - 1);
    const uint32_t sansDate = Creer(u"C"_s, u"c"_s, 0);
    EXPECT_FALSE(E.EstMajeurADate(juste, date));
    EXPECT_TRUE(E.EstMajeurADate(plus, date));
    EXPECT_FALSE(E.EstMajeurADate(sansDate, date));
    EXPECT_FALSE(E.EstMajeurADate(999, date));
    // The pupil refused at the whole day counts as of age in this list. The one born a day earlier
    // comes first although its name sorts later.
    EXPECT_EQ(E.ElevesMajeurs(0), (TCardinalDynArray{plus, juste}));
    EXPECT_EQ(E.ElevesMineurs(0), TCardinalDynArray{sansDate});
    EXPECT_TRUE(E.ElevesMajeurs(3).isEmpty());

    TypeEleve r = E.GetExistant(plus);
    const TDateTime entree = date - 400, depart = date - 10;
    r.DateEntreeEtablissement = entree;
    r.DateSortieEtablissement = depart;
    E.Modifier(plus, r);
    // Starts at 1 so that the reset to 0 can be seen when the pupil has not left.
    TDateTime sortie = 1;
    // The day of departure still counts as present; the pupil is gone from the next day, and only
    // then is the date returned.
    EXPECT_FALSE(E.EstSorti(plus, sortie, depart));
    EXPECT_EQ(sortie, 0.0);
    EXPECT_TRUE(E.EstSorti(plus, sortie, depart + 1));
    EXPECT_EQ(sortie, depart);
    EXPECT_TRUE(E.EstSorti(plus));
    // A pupil without a departure date has not left, however distant the date.
    EXPECT_FALSE(E.EstSorti(juste, date + 99999));
    EXPECT_TRUE(E.EstPresentADate(plus, depart));
    EXPECT_FALSE(E.EstPresentADate(plus, entree - 1));
    EXPECT_TRUE(E.EstPresentADate(juste, 1));
    // A date after the departure is brought back to it.
    EXPECT_EQ(E.BornerDateSurPresence(plus, date), depart);
    // Argument 2 keeps those who have left and 1 those still present, whereas 0 above took both
    // and 3 gave nothing.
    EXPECT_EQ(E.ElevesMajeurs(2), TCardinalDynArray{plus});
    EXPECT_EQ(E.ElevesMajeurs(1), TCardinalDynArray{juste});
    EXPECT_EQ(E.ElevesMineurs(2), TCardinalDynArray{});
    // The period starts the day after the departure, so that pupil shares no day with it.
    EXPECT_EQ(E.ElevesPresentsSurPeriode(depart + 1, date), (TCardinalDynArray{juste, sansDate}));
    EXPECT_EQ(E.NombreElevesSortis(0), 1);
    TCardinalDynArray presents, sortis;
    // The input order is not kept: juste comes out before sansDate although it was passed last.
    E.SeparerElevesSortis({sansDate, plus, juste}, depart + 1, presents, sortis);
    EXPECT_EQ(presents, (TCardinalDynArray{juste, sansDate}));
    EXPECT_EQ(sortis, TCardinalDynArray{plus});

    // For a missing pupil the entry is 2 to the power 63, later than any usable date, and the
    // departure is 0.
    EXPECT_EQ(E.GetDateEntree(999), 9223372036854775808.0);
    EXPECT_EQ(E.GetDateSortie(999), 0.0);
    EXPECT_EQ(E.GetNumeroMEF(plus, 3), 0u);
    EXPECT_TRUE(E.ElevesDeMEF(0, 3).isEmpty());
}

TEST_F(TElevesEssai, Extraction) {
    const uint32_t a = Creer(u"A"_s), b = Creer(u"B"_s);
    EXPECT_TRUE(E.ElevesExtraits().isEmpty());
    E.SetEstExtraitTous(true);
    // Created after the first write, so it measures only the repeat: flags that are already set
    // must not count as changes.
    const TCompteurChangementsXi compteur(E);
    const uint64_t avant = compteur.Valeur();
    E.SetEstExtraitTous(true);
    EXPECT_EQ(compteur.Valeur(), avant);
    E.SetEstExtraitTous(false);
    // The missing 999 is passed over without stopping the list, and the result still comes out in
    // the order a, b.
    EXPECT_TRUE(E.SetEstExtraitListe({b, 999, a}, true));
    EXPECT_EQ(E.ElevesExtraits(), (TCardinalDynArray{a, b}));
    EXPECT_EQ(E.NombreElevesExtraitsPresents(), 2);
    EXPECT_FALSE(E.SetEstExtrait(a, true));
    // The flags are cleared first, so that a false result below comes from the refusal and not
    // from a flag that was already set.
    E.SetEstExtraitTous(false);
    EXPECT_TRUE(E.ElevesExtraits().isEmpty());

    // A refused write stops the list: the rows after it stay as they were.
    const TRefusModification refus(E, a);
    EXPECT_FALSE(E.SetEstExtrait(a, true));
    // The refused row has to come first: b would be accepted by itself, so its unset flag shows
    // that the list stopped.
    EXPECT_FALSE(E.SetEstExtraitListe({a, b}, true));
    EXPECT_FALSE(E.GetExistant(b).EstExtrait);
}

TEST_F(TElevesEssai, Recherches) {
    const uint32_t lea = Creer(u"Dupont"_s, u"Léa"_s, 40000);
    const uint32_t jean = Creer(u"Du-Pont"_s, u"Jean"_s, 40001);
    const uint32_t autre = Creer(u"Martin"_s, u"Paul"_s, 40002);
    // Without the last argument set, case and accents count; with it, DUPONT LEA finds Dupont Léa.
    EXPECT_EQ(E.RechercherNumero(u"DUPONT"_s, u"LEA"_s, 40000, false), 0u);
    EXPECT_EQ(E.RechercherNumero(u"DUPONT"_s, u"LEA"_s, 40000, true), lea);
    EXPECT_EQ(E.ElevesDeNomPrenom(u"dupont"_s, u"lea"_s), TCardinalDynArray{lea});
    EXPECT_EQ(E.ElevesDeNomEtDate(u"Dupont"_s, 40000), TCardinalDynArray{lea});
    // The last argument lists characters to ignore, so Dupont matches Du-Pont; the first name and
    // date then leave one pupil.
    EXPECT_EQ(E.ElevesHomonymes(u"Dupont"_s, u"Jean"_s, 40001, u" -_"_s), TCardinalDynArray{jean});
    // Sharing the birth date alone is enough.
    EXPECT_EQ(E.ElevesCandidatsCorrespondance(u"Inconnu"_s, u"Personne"_s, 40002),
              TCardinalDynArray{autre});
    // Neither first name nor date fits, yet the surname alone brings in both spellings.
    EXPECT_EQ(E.ElevesCandidatsCorrespondance(u"Du Pont"_s, u"X"_s, 1),
              (TCardinalDynArray{lea, jean}));

    TypeDivisionGEP division{};
    division.Nom = u"3A"_s;
    division.NumeroEtablissementBase =
        Base->XiEtablissementBase->NumeroEtablissementBasePrincipal();
    division.NumeroContrat = Base->XiContrat->NumeroContratInitial();
    const uint32_t d = Base->XiDivisionGEP->Creer(division);
    // The names differ only in case, and the search from the division finds the exact one alone.
    for (const auto &[n, nom] : {std::pair{lea, u"3A"_s}, std::pair{jean, u"3a"_s}}) {
        TypeEleve r = E.GetExistant(n);
        r.NomDivisionGEP = nom;
        E.Modifier(n, r);
    }
    EXPECT_EQ(E.ElevesDeDivisionGEP(d), TCardinalDynArray{lea});
    EXPECT_TRUE(E.ElevesDeDivisionGEP(999).isEmpty());
}

TEST_F(TElevesEssai, DernierImportSiecle) {
    const uint32_t base = Base->XiEtablissementBase->NumeroEtablissementBasePrincipal();
    TypeEtablissementBase b = Base->XiEtablissementBase->GetExistant(base);
    // The half day matters: pupils carry the full date and time of the import, and 45000.5 is
    // matched with its fraction.
    b.DateImportSiecle = 45000.5;
    Base->XiEtablissementBase->Modifier(base, b);
    const struct {
        TDateTime date;
        TypeModificationsSiecleEleve modifications;
    } cas[] = {
        {45000.5, {mseCreation, mseNom}}, {45000.5, {mseEmail}}, {45000.5, {}}, {1, {mseNom}}};
    TCardinalDynArray numeros;
    for (const auto &c : cas) {
        // The count so far serves as the surname, 0 to 3, which keeps the keys distinct.
        TypeEleve r = Eleve(QString::number(numeros.size()), u"x"_s, 40000);
        r.DateImportSiecle = c.date;
        r.ModificationsSiecle = c.modifications;
        numeros.append(E.Creer(r));
    }
    TCardinalDynArray crees, modifies;
    EXPECT_EQ(E.ElevesDuDernierImportSiecle(base, crees, modifies), 45000.5);
    EXPECT_EQ(crees, TCardinalDynArray{numeros[0]});
    EXPECT_EQ(modifies, TCardinalDynArray{numeros[1]});
    EXPECT_EQ(E.ElevesDuDernierImportSiecle(999, crees, modifies), 0.0);
    // The list held one pupil from the call before, so an unknown establishment clears it as well
    // as returning 0.
    EXPECT_TRUE(crees.isEmpty());
}
