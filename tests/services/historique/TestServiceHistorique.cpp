#include "services/contrats/ServiceClasse.h"
#include "services/contrats/ServicesAutourDesClasses.h"
#include "services/historique/ServiceHistorique.h"
#include "services/socle/RefusServices.h"
#include "services/support/FauxServiceClasse.h"
#include "services/suppression/EcoleSuppressionEssai.h"

#include "school/familles/ClasseHistorique.h"
#include "school/familles/EleveHistorique.h"
#include "school/familles/Historique.h"
#include "school/familles/ProfesseurHistorique.h"

#include "core/services/ListeProxiesServicesInvocables.h"

#include <functional>
#include <limits>

namespace {

TAV_FAUX_SERVICE(TBaseProfesseursHistoriques, IServiceProfesseurHistorique)
TAV_FAUX_SERVICE(TBaseElevesHistoriques, IServiceEleveHistorique)
TAV_FAUX_SERVICE(TBaseClassesHistoriquesDeHistorique, IServiceClasseHistorique)

QString Numeros(std::span<const uint32_t> ANumeros) {
    QStringList r;
    for (const uint32_t n : ANumeros) r.append(QString::number(n));
    return r.join(u',');
}

#define TAV_FAUX_SUPPRESSION(CLASSE, BASE, NOM)                                                    \
    class CLASSE : public BASE {                                                                   \
        TAV_CLASSE(CLASSE, BASE)                                                                   \
    public:                                                                                        \
        using BASE::BASE;                                                                          \
        TPtr<IResultat> SupprimerTableau(std::span<const uint32_t> ANumeros,                       \
                                         TypeOptionOperationTableau) override {                    \
            Appels.append(QStringLiteral(NOM " ") + Numeros(ANumeros));                            \
            return nullptr;                                                                        \
        }                                                                                          \
    };
TAV_FAUX_SUPPRESSION(TFauxProfesseursHistoriques, TBaseProfesseursHistoriques, "professeurs")
TAV_FAUX_SUPPRESSION(TFauxElevesHistoriques, TBaseElevesHistoriques, "élèves")
TAV_FAUX_SUPPRESSION(TFauxClassesHistoriquesDeHistorique, TBaseClassesHistoriquesDeHistorique,
                     "classes")
#undef TAV_FAUX_SUPPRESSION

struct TEssaiServiceHistorique : TEcoleSuppressionEssai {
    TListeProxiesServicesInvocables Liste;
    TPtr<TServiceHistorique> Service;
    TPtr<IServiceHistorique> Historiques;
    TPtr<TFauxProfesseursHistoriques> ProfesseursHistoriques;
    TPtr<TFauxElevesHistoriques> ElevesHistoriques;
    TPtr<TFauxClassesHistoriquesDeHistorique> ClassesHistoriques;
    uint32_t Eleve = 0, Prof1 = 0, Prof2 = 0;

    TEssaiServiceHistorique() {
        Base->SetListeProxies(&Liste);
        Service = Creer<TServiceHistorique>(&Liste, Base.get());
        ProfesseursHistoriques = Creer<TFauxProfesseursHistoriques>(&Liste, Base.get());
        ElevesHistoriques = Creer<TFauxElevesHistoriques>(&Liste, Base.get());
        ClassesHistoriques = Creer<TFauxClassesHistoriquesDeHistorique>(&Liste, Base.get());
        Historiques = Liste.GetService<IServiceHistorique>();
        Eleve = Base->CreerEleve(u"PASSE"_s);
        Prof1 = Professeur(u"UN"_s);
        Prof2 = Professeur(u"DEUX"_s);
    }
    ~TEssaiServiceHistorique() override {
        Historiques.reset();
        Service.reset();
        ProfesseursHistoriques.reset();
        ElevesHistoriques.reset();
        ClassesHistoriques.reset();
        Liste.Vider();
        Base->SetListeProxies(nullptr);
    }

    // A record of the pupil in 2021 in maths with that teacher in 3A, on 20.
    TypeHistorique Record(uint32_t AProfesseur, TypeNote AMoyenne, const QString &AAppreciation,
                          bool AEstPere = true) const {
        TypeHistorique h = Base->XiHistorique->Defaut();
        h.Annee = 2021;
        h.NumeroEleve = Eleve;
        h.NumeroMatiere = Maths;
        h.NumeroProfesseur = AProfesseur;
        h.NumeroClasse = Classe;
        h.EstPere = AEstPere;
        h.Occurrence = 1;
        h.MoyenneEleve = AMoyenne;
        h.MoyenneClasse = AMoyenne;
        h.Bareme = 20;
        h.AppreciationAnnuelle = AAppreciation;
        return h;
    }
    uint32_t Ajouter(TypeHistorique AHistorique, TCardinalDynArray *ACrees = nullptr) {
        TCardinalDynArray crees;
        Historiques->AjouterLHistorique(AHistorique, crees);
        if (ACrees) *ACrees = crees;
        return crees.isEmpty() ? 0 : crees.first();
    }
    TypeHistorique Ligne(uint32_t N) const { return Base->XiHistorique->GetExistant(N); }
};

TEST_F(TEssaiServiceHistorique, FamilleSansPereEtFusionDansUnPereComplet) {
    ASSERT_TRUE(Historiques);
    TCardinalDynArray crees;
    const uint32_t pere = Ajouter(Record(Prof1, 10, u"Assez bien"_s), &crees);
    EXPECT_EQ(crees, TCardinalDynArray{pere});
    EXPECT_TRUE(Ligne(pere).EstPere);
    EXPECT_EQ(Ligne(pere).IdentHistoriquePere, Ligne(pere).Ident);

    // The same teaching: merged into the father, nothing created.
    const int32_t avant = Base->XiHistorique->NombreArticles();
    Ajouter(Record(Prof1, 14, u"Progrès"_s, false), &crees);
    EXPECT_TRUE(crees.isEmpty());
    EXPECT_EQ(Base->XiHistorique->NombreArticles(), avant);
    const TypeHistorique p = Ligne(pere);
    EXPECT_EQ(p.Occurrence, 2u);
    EXPECT_DOUBLE_EQ(p.MoyenneEleve, 12);
    EXPECT_DOUBLE_EQ(p.MoyenneClasse, 12);
    EXPECT_EQ(p.AppreciationAnnuelle, u"Assez bien\r\nProgrès"_s);
    // Weighted by the occurrences already summed up.
    Ajouter(Record(Prof1, 18, QString(), false));
    EXPECT_DOUBLE_EQ(Ligne(pere).MoyenneEleve, 14);
    EXPECT_EQ(Ligne(pere).Occurrence, 3u);
}

TEST_F(TEssaiServiceHistorique, AutreProfesseurDonneUnPereResumeEtSupprimerParFamille) {
    const uint32_t ancien = Ajouter(Record(Prof1, 10, u"A"_s));
    TCardinalDynArray crees;
    Ajouter(Record(Prof2, 16, u"B"_s, false), &crees);
    ASSERT_EQ(crees.size(), 2);
    const uint32_t resume = Ligne(crees[0]).EstPere ? crees[0] : crees[1];
    const uint32_t nouveau = crees[0] == resume ? crees[1] : crees[0];
    EXPECT_LT(crees[0], crees[1]);
    const TypeHistorique r = Ligne(resume);
    EXPECT_EQ(r.NumeroProfesseur, 0u);
    EXPECT_EQ(r.NumeroMatiere, Maths);
    EXPECT_EQ(r.IdentHistoriquePere, r.Ident);
    for (const uint32_t fils : {ancien, nouveau}) {
        EXPECT_FALSE(Ligne(fils).EstPere);
        EXPECT_EQ(Ligne(fils).IdentHistoriquePere, r.Ident);
    }
    // A third teaching joins the summary father as one more child.
    const uint32_t prof3 = Professeur(u"TROIS"_s);
    Ajouter(Record(prof3, 12, QString(), false), &crees);
    ASSERT_EQ(crees.size(), 1);
    EXPECT_EQ(Ligne(crees[0]).IdentHistoriquePere, r.Ident);

    const uint32_t autre = Base->CreerEleve(u"AUTRE"_s);
    TypeHistorique etranger = Record(Prof1, 9, u"C"_s);
    etranger.NumeroEleve = autre;
    const uint32_t seul = Ajouter(etranger);
    Historiques->Supprimer(std::span<const uint32_t>(&resume, 1));
    EXPECT_EQ(Base->XiHistorique->TousLesNumeros(), TCardinalDynArray{seul});
}

TEST_F(TEssaiServiceHistorique, RefusSansRienChanger) {
    const uint32_t h = Ajouter(Record(Prof1, 10, u"A"_s));
    TypeHistorique vide = Record(Prof2, NoteVide, QString());
    vide.MoyenneEleveDeliberee = NoteVide;
    const TInstantaneBase avant = TInstantaneBase::Prendre(*Base);
    const struct {
        const char *cas;
        std::function<void()> appel;
    } cas[] = {
        {"vérolé", [&] { Ajouter(vide); }},
        {"élève 0", [&] { Historiques->ModifierNumeroEleve(h, EH_Eleve, 0); }},
        {"élève inconnu", [&] { Historiques->ModifierNumeroEleve(h, EH_EleveHistorique, 5); }},
        {"père 0", [&] { Historiques->ModifierIdentPere(h, 0); }},
        {"père inconnu", [&] { Historiques->ModifierIdentPere(h, 999); }},
        {"matière", [&] { Historiques->ModifierNumeroMatiere(h, 9999); }},
        {"classe", [&] { Historiques->ModifierNumeroClasse(h, CH_ClasseHistorique, 9999); }},
        {"niveau", [&] { Historiques->ModifierNumeroNiveau(h, 9999); }},
        {"professeur", [&] { Historiques->ModifierNumeroProfesseur(h, PH_Professeur, 9999); }},
        {"suppression",
         [&] {
             const uint32_t l[] = {h, 9999};
             Historiques->Supprimer(l);
         }},
        {"tableau",
         [&] {
             const uint32_t l[] = {h, 9999};
             Historiques->ModifierNumeroMatiereTableau(l, 0, OOT_AnnulerSiErreur);
         }},
    };
    for (const auto &c : cas) {
        EXPECT_ANY_THROW(c.appel()) << c.cas;
        EXPECT_EQ(TInstantaneBase::Difference(avant, TInstantaneBase::Prendre(*Base)), QString())
            << c.cas;
    }
    EXPECT_THROW(Ajouter(vide), ETentativeCreationHistoriqueVerole);
    // 0 stands for no reference where the record allows it.
    Historiques->ModifierNumeroMatiere(h, 0);
    Historiques->ModifierNumeroProfesseur(h, PH_Professeur, 0);
    EXPECT_EQ(Ligne(h).NumeroMatiere, 0u);
    EXPECT_EQ(Ligne(h).NumeroProfesseur, 0u);
}

TEST_F(TEssaiServiceHistorique, ModifierGardeLIdent) {
    const uint32_t h = Ajouter(Record(Prof1, 10, u"A"_s));
    const uint32_t ident = Ligne(h).Ident;
    TypeHistorique r = Ligne(h);
    r.Ident = ident + 50;
    r.AppreciationAnnuelle = u"Changée"_s;
    Historiques->Modifier(h, r);
    EXPECT_EQ(r.Ident, ident);
    EXPECT_EQ(Ligne(h).Ident, ident);
    EXPECT_EQ(Ligne(h).AppreciationAnnuelle, u"Changée"_s);
}

TEST_F(TEssaiServiceHistorique, MoyennesPondereesAuxBornesDesOccurrences) {
    const struct {
        uint32_t occurrence;
        TypeNote attendue;
    } cas[] = {
        {0, 16}, // no weight on the father's own value
        {1, 13},
        // The weights would sum to 0 (the count wrapped): the father's averages stay.
        {std::numeric_limits<uint32_t>::max(), 10},
    };
    for (const auto &c : cas) {
        TypeHistorique cible = Record(Prof1, 10, QString());
        cible.Occurrence = c.occurrence;
        const uint32_t n = Base->XiHistorique->Creer(cible);
        TypeHistorique stocke = Ligne(n);
        Service->Cumuler(Record(Prof1, 16, QString()), stocke, n, false);
        EXPECT_DOUBLE_EQ(Ligne(n).MoyenneEleve, c.attendue) << c.occurrence;
        Base->XiHistorique->Supprimer({n});
    }
}

TEST_F(TEssaiServiceHistorique, RessourcesHistoriquesNonReferenceesSupprimees) {
    TypeProfesseurHistorique p = Base->XiProfesseurHistorique->Defaut();
    p.Nom = u"PARTI"_s;
    const uint32_t profNomme = Base->XiProfesseurHistorique->Creer(p);
    p.Nom = u"OUBLIE"_s;
    const uint32_t profOrphelin = Base->XiProfesseurHistorique->Creer(p);
    TypeClasseHistorique c = Base->XiClasseHistorique->Defaut();
    c.Nom = u"3Z"_s;
    c.NumeroNiveau = Base->XiNiveau->NumeroNiveau3EME();
    const uint32_t classeOrpheline = Base->XiClasseHistorique->Creer(c);
    TypeHistorique h = Record(0, 11, u"A"_s);
    h.GenreProfesseurHistorique = PH_ProfesseurHistorique;
    h.NumeroProfesseur = profNomme;
    const uint32_t garde = Ajouter(h);
    const uint32_t va = Ajouter([&] {
        TypeHistorique r = Record(Prof1, 12, u"B"_s);
        r.Annee = 2020;
        return r;
    }());

    const uint32_t liste[] = {va};
    EXPECT_EQ(Historiques->SupprimerTableau(liste, OOT_ContinuerSiErreur), TPtr<IResultat>());
    EXPECT_FALSE(Base->XiHistorique->Existe(va));
    EXPECT_TRUE(Base->XiHistorique->Existe(garde));
    EXPECT_EQ(ProfesseursHistoriques->Appels, QStringList{u"professeurs %1"_s.arg(profOrphelin)});
    EXPECT_TRUE(ElevesHistoriques->Appels.isEmpty());
    EXPECT_EQ(ClassesHistoriques->Appels, QStringList{u"classes %1"_s.arg(classeOrpheline)});
}

} // namespace
