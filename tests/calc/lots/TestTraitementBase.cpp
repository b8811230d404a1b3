#include "calc/lots/FixtureLotsEssai.h"

#include "calc/lots/PreTraitementBase.h"

#include "calc/contrats/MoteurStatistiquesGlobales.h"

#include "school/stages/Devise.h"

#include "data/publication/PublisherBaseXi.h"

#include "core/socle/Exceptions.h"
#include "core/systeme/CompteurTicks.h"

using namespace Qt::StringLiterals;

namespace {

// A treatment whose work the test gives; it writes "<name>.csv" when it is finalized.
class TTraitementEssai : public TTraitementBase {
public:
    TTraitementEssai(const QString &ANom, TLogger *AMessages, TLogger *AErreurs)
        : TTraitementBase(AMessages, AErreurs), Nom(ANom) {}
    QString Nom;
    bool Actif = true;
    std::function<bool(TBaseViVur &, const QString &)> Faire;
    QStringList Vus;
    QString ClassName() const override { return Nom; }
    bool IsActif() const override { return Actif; }
    TypeTraitementBase GetTypeTraitementBase() const override { return tbOptimisation; }
    void Finalize() override { EcrireStatistiques(true, Nom + u".csv"_s, false); }

protected:
    void PreparerBase() override {}
    bool Executer(const QString &ANomFichier) override {
        Vus << ANomFichier;
        return Faire ? Faire(*FBase, ANomFichier) : true;
    }
};

uint32_t TicksEssai = 0;
uint32_t SourceTicksEssai() { return TicksEssai; }

struct TTraitementBaseEssai : TLotsEssai {
    // Three treatments T1 to T3 appended, each writing into its own folder.
    std::vector<TTraitementEssai *> Ajouter(TBatchTraitement &ABatch, int32_t ANombre = 3) {
        std::vector<TTraitementEssai *> r;
        for (int32_t i = 1; i <= ANombre; ++i) {
            auto t =
                std::make_unique<TTraitementEssai>(u"T%1"_s.arg(i), Messages.get(), Erreurs.get());
            t->SetRepertoireSortie(Rep(u"s%1"_s.arg(i)));
            r.push_back(t.get());
            ABatch.AppendTraitement(std::move(t));
        }
        return r;
    }
    // Two good bases A and B, and C, a text file under a base's name.
    QString Source() {
        const QString s = Rep(u"source"_s);
        TEcoleLotEssai e;
        e.Cours = {{0, 0}, {1, 1}};
        EXPECT_EQ(EcrireEcoleLot(s + u"A.tav"_s, e), QString());
        EXPECT_EQ(EcrireEcoleLot(s + u"B.tav"_s, e), QString());
        QFile f(s + u"C.tav"_s);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("pas une base");
        return s;
    }
    QStringList LignesSans(const QStringList &ALignes, const QString &ADebut) const {
        QStringList r;
        for (const QString &l : ALignes)
            if (!l.trimmed().startsWith(ADebut)) r << l;
        return r;
    }
};

} // namespace

// The first active treatment reads the source folder and each later active one the folder
// the previous active one writes; an inactive one keeps its folders.
TEST_F(TTraitementBaseEssai, SetOptionsChaineLesTraitementsActifs) {
    auto batch = Batch();
    const auto t = Ajouter(*batch);
    t[0]->Actif = false;
    t[0]->SetRepertoireSource(u"/avant/"_s);
    batch->SetOptions(u"/source/"_s);
    EXPECT_EQ(t[0]->RepertoireSource(), u"/avant/"_s);
    EXPECT_EQ(t[1]->RepertoireSource(), u"/source/"_s);
    EXPECT_EQ(t[2]->RepertoireSource(), t[1]->RepertoireSortie());
    EXPECT_EQ(
        LignesMessages,
        (QStringList{u"> SetOptions"_s, u"* Traitement T2"_s, u"* RepertoireSource /source/"_s,
                     u"* RepertoireSortie "_s + t[1]->RepertoireSortie(), u"* Traitement T3"_s,
                     u"* RepertoireSource "_s + t[1]->RepertoireSortie(),
                     u"* RepertoireSortie "_s + t[2]->RepertoireSortie(), u"< SetOptions"_s}));
}

// No base: the steps run, each statistics file holds its header alone, with the byte-order
// mark for the pre-treatment's.
TEST_F(TTraitementBaseEssai, ListeVide) {
    auto batch = Batch();
    auto p = std::make_unique<TPreTraitementBase>(Messages.get(), Erreurs.get());
    p->FOptions.Actif = true;
    p->FOptions.SauveStats = true;
    p->FOptions.RepertoireSortie = Rep(u"pre"_s);
    p->SetRepertoireSortie(Rep(u"pre"_s));
    batch->AppendTraitement(std::move(p));
    LignesMessages.clear();
    batch->Execute();
    EXPECT_EQ(LignesMessages, (QStringList{u"> Prepare"_s, u"< Prepare"_s, u"> Execute"_s,
                                           u"< Execute"_s, u"> Finalize"_s, u"< Finalize"_s}));
    QFile f(Rep(u"pre"_s) + u"PreTraitement.csv"_s);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "\xEF\xBB\xBFNom;Durée;Posés;Verrouillés;A poser;Echecs;Echecs simples;"
                           "Echecs complexes;Trous professeur;Trous classe;Cours isolés professeur;"
                           "Cours isolés classe;Demi jour quinzaine;trous 1/2h;trous 1h;trous Nh;"
                           "profs 1/2J;profs +1J;\r\n");
    EXPECT_EQ(Progression->Messages, QStringList{u"init 0 0"_s});
}

// An output folder whose parent is missing stops the batch before any base, without the
// finalisation; one level is made when the parent exists.
TEST_F(TTraitementBaseEssai, RepertoireSortieImpossible) {
    const QString source = Source();
    auto batch = Batch();
    const auto t = Ajouter(*batch, 2);
    t[0]->SetRepertoireSortie(Rep(u"neuf"_s, false));
    const QString impossible = Rep(u"absent/niveau"_s, false);
    t[1]->SetRepertoireSortie(impossible);
    batch->AppendBase(u"A.tav"_s);
    batch->SetOptions(source);
    try {
        batch->Execute();
        ADD_FAILURE();
    } catch (const Exception &e) {
        EXPECT_EQ(e.Message(),
                  u"Impossible de créer le répertoire de sortie ("_s + impossible + u')');
    }
    EXPECT_TRUE(QFileInfo(Rep(u"neuf"_s, false)).isDir());
    EXPECT_TRUE(Instanciateur->Bases.empty());
    EXPECT_FALSE(LignesMessages.contains(u"> Finalize"_s));
}

// A file that is not a base: one error line naming the exception, the base skipped by every
// treatment, the next base treated; a treatment that raises lets the next one run on the same
// base. The prefixes are gone after each.
TEST_F(TTraitementBaseEssai, BaseInvalideEtTraitementQuiLeve) {
    const QString source = Source();
    auto batch = Batch();
    const auto t = Ajouter(*batch, 2);
    t[0]->SetSauverBase(true);
    t[0]->Faire = [](TBaseViVur &, const QString &AFichier) -> bool {
        if (AFichier == u"B.tav"_s) throw Exception(u"refus de B"_s);
        return true;
    };
    for (const QString &n : {u"C.tav"_s, u"B.tav"_s, u"A.tav"_s}) batch->AppendBase(n);
    batch->SetOptions(source);
    batch->Execute();
    EXPECT_EQ(t[0]->Vus, (QStringList{u"B.tav"_s, u"A.tav"_s}));
    EXPECT_EQ(t[1]->Vus, (QStringList{u"B.tav"_s, u"A.tav"_s}));
    ASSERT_EQ(LignesErreurs.size(), 2) << LignesErreurs.join(u'\n').toStdString();
    EXPECT_TRUE(LignesErreurs[0].startsWith(u"   E"_s)) << LignesErreurs[0].toStdString();
    EXPECT_TRUE(LignesErreurs[0].contains(u" : "_s));
    EXPECT_EQ(LignesErreurs[1], u"   * exception exécution refus de B"_s);
    EXPECT_TRUE(LignesMessages.contains(u"   * échec exécution T1"_s));
    EXPECT_TRUE(LignesMessages.contains(u"   * OK exécution T2"_s));
    EXPECT_EQ(LignesMessages.last(), u"< Finalize"_s);
    EXPECT_EQ(LignesMessages[LignesMessages.indexOf(u"< Execute"_s)], u"< Execute"_s);
    // The statistics of B are written although T1 raised on it; C has none.
    const QStringList stats = LignesFichier(t[0]->RepertoireSortie() + u"T1.csv"_s);
    ASSERT_EQ(stats.size(), 3);
    EXPECT_TRUE(stats[1].startsWith(u"B.tav;"_s));
    EXPECT_TRUE(stats[2].startsWith(u"A.tav;"_s));
    EXPECT_EQ(Progression->Positions, (QList<uint32_t>{1, 2, 3}));
    // The failed base's later treatments are not even shown.
    EXPECT_EQ(Progression->Messages.value(1), u"0 (T1)  "_s + source + u"C.tav"_s);
    EXPECT_EQ(Progression->Messages.value(2), u"0 (T1)  "_s + source + u"B.tav"_s);
    EXPECT_EQ(Progression->Messages.value(3),
              u"1 (T2)  "_s + t[1]->RepertoireSource() + u"B.tav"_s);
}

// An interruption asked during a treatment lets it finish; the next treatments and bases are
// not run, the statistics files are still written.
TEST_F(TTraitementBaseEssai, InterruptionPendantUneBase) {
    const QString source = Source();
    auto batch = Batch();
    const auto t = Ajouter(*batch, 2);
    bool stop = false;
    Progression->Interrompre = [&] { return stop; };
    t[0]->Faire = [&](TBaseViVur &, const QString &) {
        stop = true;
        return true;
    };
    batch->AppendBase(u"A.tav"_s);
    batch->AppendBase(u"B.tav"_s);
    batch->SetOptions(source);
    batch->Execute();
    EXPECT_EQ(t[0]->Vus, QStringList{u"A.tav"_s});
    EXPECT_TRUE(t[1]->Vus.isEmpty());
    EXPECT_EQ(LignesFichier(t[0]->RepertoireSortie() + u"T1.csv"_s).size(), 2);
    EXPECT_EQ(LignesFichier(t[1]->RepertoireSortie() + u"T2.csv"_s).size(), 1);
}

// Where the treated base goes: nowhere without the flag (the source untouched), a new file in
// another output folder, the source file itself when the output folder is the source.
TEST_F(TTraitementBaseEssai, EnregistrementDeLaBase) {
    const QString source = Source();
    struct TCas {
        const char *nom;
        bool sauver;
        bool enPlace;
    };
    for (const TCas &c : {TCas{"sans sauvegarde", false, false}, TCas{"copie", true, false},
                          TCas{"en place", true, true}}) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(EcrireEcoleLot(source + u"A.tav"_s, TEcoleLotEssai{2, 2, {{0, 0}}, {}, {}}),
                  QString());
        const QByteArray avant = EmpreinteFichier(source + u"A.tav"_s);
        const QString sortie = c.enPlace ? source : Rep(QString::fromUtf8(c.nom));
        auto batch = Batch();
        const auto t = Ajouter(*batch, 1);
        t[0]->SetRepertoireSortie(sortie);
        t[0]->SetSauverBase(c.sauver);
        int32_t devises = 0;
        t[0]->Faire = [&](TBaseViVur &ABase, const QString &) {
            ABase.XiDevise->Creer(TypeDevise{0, "JPY", "Yen", "392", "¥"});
            devises = ABase.XiDevise->NombreArticles();
            return true;
        };
        batch->AppendBase(u"A.tav"_s);
        batch->SetOptions(source);
        batch->Execute();
        EXPECT_EQ(EmpreinteFichier(source + u"A.tav"_s) == avant, !c.enPlace);
        EXPECT_EQ(QFileInfo::exists(sortie + u"A.tav"_s), c.sauver);
        if (c.sauver) {
            const auto relue = BaseLectureLot();
            EXPECT_EQ(relue->Lire(sortie + u"A.tav"_s), QString());
            EXPECT_EQ(relue->Base->XiDevise->NombreArticles(), devises);
        }
        EXPECT_TRUE(LignesErreurs.isEmpty()) << LignesErreurs.join(u'\n').toStdString();
    }
}

// A base whose read reported an error is treated and its statistics written, but never
// saved: what was not read would be lost.
TEST_F(TTraitementBaseEssai, BaseLueAvecErreurNonEnregistree) {
    const QString source = Source();
    ASSERT_TRUE(EndommagerDevises(source + u"A.tav"_s));
    const QByteArray avant = EmpreinteFichier(source + u"A.tav"_s);
    for (const bool enPlace : {false, true}) {
        SCOPED_TRACE(enPlace);
        auto batch = Batch();
        const auto t = Ajouter(*batch, 1);
        const QString sortie = enPlace ? source : t[0]->RepertoireSortie();
        t[0]->SetRepertoireSortie(sortie);
        t[0]->SetSauverBase(true);
        batch->AppendBase(u"A.tav"_s);
        batch->SetOptions(source);
        LignesErreurs.clear();
        batch->Execute();
        EXPECT_EQ(t[0]->Vus, QStringList{u"A.tav"_s});
        ASSERT_EQ(LignesErreurs.size(), 1);
        EXPECT_TRUE(LignesErreurs[0].startsWith(u"   Erreur à l'ouvertue : "_s));
        EXPECT_TRUE(LignesErreurs[0].contains(u"DEVISX"_s));
        EXPECT_TRUE(LignesMessages.contains(
            u"   Base non enregistrée : sa lecture a signalé des erreurs"_s));
        EXPECT_EQ(LignesFichier(sortie + u"T1.csv"_s).size(), 2);
        EXPECT_EQ(EmpreinteFichier(source + u"A.tav"_s), avant);
        if (!enPlace) {
            EXPECT_FALSE(QFileInfo::exists(sortie + u"A.tav"_s));
        }
    }
}

// The duration in whole seconds, ties to even, across the wrap of the tick count; the base is
// closed after each treatment and the automatic tasks are left as they were.
TEST_F(TTraitementBaseEssai, DureeArrondieEtBaseFermee) {
    const QString source = Source();
    const TSourceTicks ancienne = DefinirSourceTicks(SourceTicksEssai);
    struct TRetour {
        TSourceTicks Source;
        ~TRetour() { DefinirSourceTicks(Source); }
    } retour{ancienne};
    const uint32_t durees[][2] = {{2500, 2}, {3500, 4}, {499, 0}, {1501, 2}};
    for (const auto &[ms, attendu] : durees) {
        auto batch = Batch();
        const auto t = Ajouter(*batch, 1);
        TicksEssai = 0xFFFFFF00u;
        t[0]->Faire = [&, ms = ms](TBaseViVur &ABase, const QString &) {
            TicksEssai += ms;
            EXPECT_TRUE(ABase.Publisher().AffichageInhibe());
            return true;
        };
        batch->AppendBase(u"A.tav"_s);
        batch->SetOptions(source);
        batch->Execute();
        EXPECT_EQ(t[0]->DureeTest(), attendu) << ms;
        EXPECT_TRUE(t[0]->StatsCSV().value(1).startsWith(u"A.tav;%1;"_s.arg(attendu)));
        EXPECT_FALSE(Liste->GetNetBaseParNumero(0));
    }
}

// The engine of the base's own statistics, whose totals the test gives.
class TMoteurStatistiquesEssai : public TObjetInterfacable, public IMoteurStatistiquesGlobales {
    TAV_INTERFACES(TMoteurStatistiquesEssai, TObjetInterfacable, IMoteurStatistiquesGlobales)
public:
    TMoteurStatistiquesEssai() : TObjetInterfacable(true) {}
    std::array<TypeTotauxStatistiques, 4> RecalculerStatsGlobales(TypeDomaine) override {
        std::array<TypeTotauxStatistiques, 4> r;
        r[0] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        r[2] = {11, 0, 0, 0, 12, 0, 0, 0, 0, 0};
        return r;
    }
};

// A base opened without a statistics engine gets the timetable-quality one: the ten columns
// are numbers; a base that has its own keeps it.
TEST_F(TTraitementBaseEssai, MoteurDeStatistiquesALOuverture) {
    const QString source = Source();
    for (const bool propre : {false, true}) {
        SCOPED_TRACE(propre);
        Instanciateur->Preparer = [propre](TBaseEcoleEssai &ABase) {
            if (!propre) return;
            const TPtr<TMoteurStatistiquesEssai> m = Creer<TMoteurStatistiquesEssai>();
            ABase.DictionnaireExtensions().AjouterExtension(
                IMoteurStatistiquesGlobales::IID,
                TPtr<IInterface>(static_cast<IMoteurStatistiquesGlobales *>(m.get())));
        };
        auto batch = Batch();
        const auto t = Ajouter(*batch, 1);
        batch->AppendBase(u"A.tav"_s);
        batch->AppendBase(u"B.tav"_s);
        batch->SetOptions(source);
        LignesMessages.clear();
        batch->Execute();
        EXPECT_TRUE(LignesMessages.filter(u"Pas de moteur de statistiques"_s).isEmpty());
        const QString ligne = t[0]->StatsCSV().value(2);
        EXPECT_TRUE(ligne.startsWith(u"B.tav;0;0;0;2;0;0;0;"_s)) << ligne.toStdString();
        const QStringList colonnes = ligne.split(u';').mid(8, 10);
        ASSERT_EQ(colonnes.size(), 10);
        for (const QString &v : colonnes) {
            bool nombre = false;
            v.toLongLong(&nombre);
            EXPECT_TRUE(nombre) << ligne.toStdString();
        }
        if (propre) {
            EXPECT_EQ(colonnes.join(u';'), u"1;11;5;12;6;2;3;4;7;27"_s);
        }
    }
    Instanciateur->Preparer = nullptr;
}

// Names that hold a folder are refused: the treatments join them to their own folders.
TEST_F(TTraitementBaseEssai, NomsDeBases) {
    auto batch = Batch();
    for (const QString &n :
         {u"A.tav"_s, u"../A.tav"_s, u"x/B.tav"_s, u".."_s, u""_s, u"b\\c.tav"_s})
        batch->AppendBase(n);
    EXPECT_EQ(batch->ListeNomFichier(), QStringList{u"A.tav"_s});
    EXPECT_EQ(LignesErreurs.size(), 5);
    const QString source = Source();
    batch->ClearListeBase();
    batch->AppendBasesDuRepertoire(source);
    EXPECT_EQ(batch->ListeNomFichier(), (QStringList{u"A.tav"_s, u"B.tav"_s, u"C.tav"_s}));
}
