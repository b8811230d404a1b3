#include "stored/base/BaseEcoleRealiste.h"
#include "stored/base/NetBaseVuzEssai.h"

#include "school/etablissement/FichierExterne.h"
#include "school/personnels/ContraintesProfesseur.h"
#include "school/types/GenreIndividuAuteur.h"

#include "core/types/InfoChamp.h"
#include "data/tables/coeur/ExceptionsXi.h"
#include "data/tables/references/Referencement.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <algorithm>
#include <initializer_list>

// An author a table accepts is an author its stored form keeps: the checked creation and change
// refuse the other genres with the reference error, so that no row a user makes comes back from
// the next save and read without its author. A row the file already holds reads as before.

namespace {

constexpr int32_t KEleves = 40;

struct TAuteur {
    const char *Table;
    const char *Champ;
    std::initializer_list<TypeGenreIndividuAuteur> Gardes;
};

constexpr auto A = GIA_Administratif, I = GIA_Inspecteur, Pe = GIA_Personnel, Pr = GIA_Professeur,
               PH = GIA_ProfesseurHistorique, PeH = GIA_PersonnelHistorique, M = GIA_MaitreDeStage,
               R = GIA_Responsable, E = GIA_Eleve;

const TAuteur KAuteurs[] = {
    {"INCIDENT", "NumeroRapporteur", {A, Pe, Pr}},
    {"INCIDENT", "NumeroIndividuVU", {A, Pe, Pr}},
    {"INCIDENT", "NumeroIndividuRA", {A, Pe, Pr}},
    {"INFOSLIVRETSCOLAIREELEVE", "InfosAvisCommentaireEngagement.NumeroIndividu", {A, Pe, Pr}},
    {"OBSERVATIONINDIVIDUELEVE", "NumeroIndividu", {A, Pe, Pr}},
    {"MEMOELEVE", "NumeroIndividu", {A, Pe, Pr}},
    {"SUIVISTAGE", "NumeroIndividu", {A, Pe, Pr, M}},
    {"OFFREDESTAGE", "NumeroIndividu", {A, Pr, M}},
    {"MOYENNEELEVESAISIE", "NumeroIndividu", {A, Pe, Pr}},
    {"SANCTION", "NumeroIndividu", {A, Pe, Pr}},
    {"LISTEDIFFUSION", "NumeroIndividu", {A, Pe, Pr, R, E}},
    {"MESSAGE", "NumeroEmetteur", {A, Pe, Pr, R, E}},
    {"POSSESSIONMESSAGE", "NumeroIndividu", {A, Pe, Pr, R, E}},
    {"RELATIONOBSERVATIONINDIVIDU", "NumeroIndividu", {A, Pe, Pr}},
    {"DOCJOINTELEVE", "NumeroProprietaire", {A, Pe, Pr, M, R}},
    {"VISACAHIERDETEXTE", "NumeroIndividu", {A, I, Pe}},
    {"DOCUMENTCASIER", "NumeroDepositaire", {A, Pe, Pr, PH, PeH}},
    {"ETIQUETTEMESSAGE", "NumeroIndividu", {A, Pe, Pr, R, E}},
    // The administration is nobody these stored forms could keep.
    {"EVALUATION", "NumeroIndividu", {Pe, Pr}},
    {"RELATIONINCIDENTPROTAGONISTE", "NumeroProtagonisteIncident", {Pe, Pr, E}},
    {"RELATIONSTAGEPROFESSEUR", "NumeroProfesseur", {Pr, PH}},
    {"PREFERENCERESSOURCEKIOSQUE", "NumeroIndividu", {Pr}},
    {"PANIERRESSOURCEKIOSQUE", "NumeroIndividu", {Pr}},
    {"DOCJOINTETABLISSEMENT", "NumeroProprietaire", {Pe, Pr}},
    {"INTERNETACTUALITE", "NumeroIndividu", {Pe, Pr}},
};

TNetXi *NetDe(const TBaseVuzEssai &ABase, const QString &ATag) {
    for (TNetXi *t : ABase.Net->NetTables())
        if (t && t->Nom() == ATag) return t;
    return nullptr;
}

const TReferencement *AuteurDe(const TXiClientServeur_ &ATable, const QString &AChamp) {
    for (const TReferencement *r : ATable.Referencements().ReferencementsDeChamp(AChamp))
        if (r->ChampGenre()) return r;
    return nullptr;
}

uint32_t GenreDe(const TReferencement &AReference, const void *ARecord) {
    const TInfoChamp &g = *AReference.ChampGenre();
    return uint32_t(g.Info->LireOrdinal(g.Adresse(ARecord)));
}

// Sets ARecord's author to AGenre and to a live row of its table that the reference does not
// forbid, or 0 (a genre without a table, or a table without such a row).
void PoserAuteur(const TReferencement &AReference, void *ARecord, uint32_t AGenre) {
    const TInfoChamp &g = *AReference.ChampGenre();
    g.Info->EcrireOrdinal(static_cast<uint8_t *>(ARecord) + g.FOffset, AGenre);
    uint32_t numero = 0;
    if (const TXiClientServeur_ *cible = AReference.Cible(ARecord))
        for (const uint32_t n : cible->TousLesNumeros())
            if (!AReference.ValeursInterdites().Contient(n, int32_t(AGenre))) {
                numero = n;
                break;
            }
    AReference.SetValeur(ARecord, numero);
}

struct TEnregistrement {
    const TXiClientServeur_ &Table;
    void *Record;
    TEnregistrement(const TXiClientServeur_ &ATable, const void *ASource)
        : Table(ATable), Record(ATable.AllouerEnregistrement()) {
        ATable.Description()->Copier(Record, ASource);
    }
    ~TEnregistrement() { Table.LibererEnregistrement(Record); }
    TEnregistrement(const TEnregistrement &) = delete;
    TEnregistrement &operator=(const TEnregistrement &) = delete;
};

} // namespace

// Every author genre of each table: a kept one is accepted on change; another is refused on
// creation and on change with the reference error naming the field, and the row keeps its
// author.
TEST(GenresAuteurs, EcrituresVerifieesRefusentLesGenresNonGardes) {
    TBaseVuzEssai a;
    BaseEcoleRealiste(*a.Base, AppuisBaseEcoleRealiste(*a.Base, KEleves), KEleves);
    CompleterTablesVides(*a.Net);
    for (const TAuteur &cas : KAuteurs) {
        const QString tag = QString::fromLatin1(cas.Table);
        const QString champ = QString::fromLatin1(cas.Champ);
        SCOPED_TRACE((tag + QLatin1Char(' ') + champ).toStdString());
        TNetXi *net = NetDe(a, tag);
        ASSERT_TRUE(net && net->Table());
        TXiClientServeur_ &table = *net->Table();
        const TReferencement *auteur = AuteurDe(table, champ);
        ASSERT_TRUE(auteur);
        ASSERT_GT(table.NombreArticles(), 0);
        const uint32_t n = table.TousLesNumeros().first();
        const TEnregistrement avant(table, table.Contenu(n));
        const uint32_t genreAvant = GenreDe(*auteur, avant.Record);
        const uint32_t numeroAvant = auteur->Valeur(avant.Record);
        for (uint32_t genre = A; genre <= GIA_Utilisateur; ++genre) {
            SCOPED_TRACE(genre);
            const TEnregistrement r(table, avant.Record);
            PoserAuteur(*auteur, r.Record, genre);
            const bool garde =
                std::find(cas.Gardes.begin(), cas.Gardes.end(), genre) != cas.Gardes.end();
            if (garde) {
                if (auteur->Valeur(r.Record) == 0 && auteur->Cible(r.Record) &&
                    !auteur->NullAutorise())
                    continue;
                try {
                    table.Modifier(n, r.Record);
                    table.Modifier(n, avant.Record);
                } catch (const EExceptionModificationImpossible &) {
                    // Another row already holds that key (a relation's unique index): the
                    // references alone accept the author.
                    EXPECT_NO_THROW(
                        table.Referencements().VerifierModification(avant.Record, r.Record));
                } catch (const EExceptionReferencementInvalide &e) {
                    ADD_FAILURE() << e.Message().toStdString();
                }
                continue;
            }
            QString creation;
            try {
                table.Creer(r.Record);
            } catch (const EExceptionReferencementInvalide &e) {
                creation = e.Message();
            }
            EXPECT_TRUE(creation.contains(champ)) << creation.toStdString();
            EXPECT_THROW(table.Modifier(n, r.Record), EExceptionReferencementInvalide);
            EXPECT_EQ(GenreDe(*auteur, table.Contenu(n)), genreAvant);
            EXPECT_EQ(auteur->Valeur(table.Contenu(n)), numeroAvant);
        }
    }
}

// A row of a refused genre that a file holds (written raw, as an older program could) still
// reads as it did: kept, with its genre, number 0 and the genre error.
TEST(GenresAuteurs, LigneLueDUnGenreRefuseGardeeSansAuteur) {
    QTemporaryDir dossier;
    const QString nom = dossier.filePath(QStringLiteral("Auteurs é.tav"));
    TBaseVuzEssai a;
    BaseEcoleRealiste(*a.Base, AppuisBaseEcoleRealiste(*a.Base, KEleves), KEleves);
    CompleterTablesVides(*a.Net);
    TXiClientServeur_ &memos = *NetDe(a, QStringLiteral("MEMOELEVE"))->Table();
    const TReferencement &auteur = *AuteurDe(memos, QStringLiteral("NumeroIndividu"));
    const TEnregistrement r(memos, memos.Contenu(memos.TousLesNumeros().first()));
    PoserAuteur(auteur, r.Record, GIA_Eleve);
    ASSERT_NE(auteur.Valeur(r.Record), 0u);
    const uint32_t ident = memos.DernierIdent() + 1;
    memos.SetIdentDe(r.Record, ident);
    ASSERT_NE(memos.CreerArticle(r.Record), 0u);
    a.Net->EnregistrerSous(nom);
    a.Fichier->Fermer();

    TBaseVuzEssai b(false);
    AppuisBaseEcoleRealiste(*b.Base, KEleves);
    b.Base->XiContraintesProfesseur->Vider();
    b.Base->XiFichierExterne->Vider();
    const QString erreurs = b.Lire(nom);
    EXPECT_TRUE(erreurs.contains(QStringLiteral("IndividuAuteur"))) << erreurs.toStdString();
    TXiClientServeur_ &lus = *NetDe(b, QStringLiteral("MEMOELEVE"))->Table();
    const uint32_t lu = lus.NumeroDeIdent(ident);
    ASSERT_NE(lu, 0u);
    EXPECT_EQ(GenreDe(auteur, lus.Contenu(lu)), uint32_t(GIA_Eleve));
    EXPECT_EQ(auteur.Valeur(lus.Contenu(lu)), 0u);
}
