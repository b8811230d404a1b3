/*
 * Writes each chosen table of a base to its own XML file in a given folder. ExporterTablesXML
 * filters and checks the tables first, then has ContenuTable build each file's text in memory and
 * writes it out. ContenuTable picks the row order and hands a flat list of values to
 * TEcrivainTable, one slice per record. The writer compares each field's path with the last one
 * written to decide which elements to close and open, so fields must arrive grouped by parent.
 * LireChampsAIgnorer turns the caller's text into the exclusions that TChampsIgnores sorts out.
 */
#include "data/outils/XiExportXML.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Exceptions.h"
#include "core/socle/Format.h"
#include "core/texte/FragmentSgml.h"
#include "core/types/ComparateurChamps.h"
#include "core/types/InfoChamp.h"
#include "data/base/BaseXi.h"
#include "data/tables/coeur/DbgXi.h"
#include "data/tables/index/IndexComparaison.h"
#include "data/tables/references/Referencement.h"
#include "data/tables/references/XiClientServeur.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

TAV_RESSOURCE(XiExportXML, RS_DossierIntrouvable, "Dossier introuvable : %s")
TAV_RESSOURCE(XiExportXML, RS_NomTableInvalide,
              "Le nom de la table %s ne peut pas servir de nom de fichier.")
TAV_RESSOURCE(XiExportXML, RS_EcritureImpossible, "Impossible d'écrire le fichier %s : %s")

namespace {

const QString NUMERO = QStringLiteral("Numero");

// Dropping the star leaves "*.Numero" with an empty table, which TChampsIgnores takes as every
// table.
QString Cle(QString ATexte) { return ATexte.remove(u'*').toUpper().trimmed(); }

// Which fields are left out: of every table, and of each table by its key.
struct TChampsIgnores {
    QStringList Tables;
    QStringList Partout;
    QHash<QString, QStringList> ParTable;

    explicit TChampsIgnores(const QList<TypeIgnoreImport> &AIgnores) {
        for (const TypeIgnoreImport &i : AIgnores) {
            // No field means the whole table, no table means the fields everywhere, both mean
            // those fields of that table.
            if (i.NomChamps.isEmpty())
                Tables.append(i.Table.toUpper());
            else if (i.Table.isEmpty())
                Partout.append(i.NomChamps);
            else
                ParTable[i.Table.toUpper()].append(i.NomChamps);
        }
    }
    // The whole dotted path is compared, so naming a parent does not leave out its nested fields.
    bool Ignore(const QStringList &ADeLaTable, const QString &AChamp) const {
        const QString c = AChamp.toUpper();
        return Partout.contains(c, Qt::CaseInsensitive) ||
               ADeLaTable.contains(c, Qt::CaseInsensitive);
    }
};

// The key of the referenced row, or empty when the field is no reference or its target has
// no unique key.
QString TexteReference(const TXiClientServeur_ &ATable, const QString &AChamp, uint32_t ANumero) {
    const TInfoChamp *champ = ATable.GetInfosChamps().GetInfoChamp(AChamp);
    const void *article = ATable.Contenu(ANumero);
    if (!champ || !article) return {};
    const TResolutionReference r = ResoudreReference(ATable, champ, article);
    if (!r.EstReference || !r.Table || r.Numero == 0) return {};
    try {
        const TIndexComparaison_ *cle = r.Table->PremiereCleUnique();
        if (!cle) return {};
        const void *cible = r.Table->Contenu(r.Numero);
        if (!cible) throw Exception();
        // The key's fields are joined with no separator: the texts "DUPONT" and "Jean" give
        // "Ref:DUPONTJean".
        QString texte = QStringLiteral("Ref:");
        for (const TInfoChamp *c : cle->Comparateur().GetChamps())
            if (c) texte += c->StrContenuChamp(cible);
        return texte;
    } catch (const std::exception &) {
        // A std::exception raised while the key is read becomes this text in the file, so one bad
        // reference does not stop the export.
        return QStringLiteral("PROBLEME GETARTICLE");
    }
}

// Writes the records of one table: nested fields become nested elements, a leaf's closing
// tag follows its value on the same line.
class TEcrivainTable {
public:
    TEcrivainTable(const TXiClientServeur_ &ATable, const TChampsIgnores &AIgnores,
                   bool AAvecReferences, QString &ASortie)
        : FTable(ATable), FDeLaTable(AIgnores.ParTable.value(ATable.NomClasse().toUpper())),
          FIgnores(AIgnores), FAvecReferences(AAvecReferences), FSortie(ASortie) {
        FNumeroIgnore = AIgnores.Ignore(FDeLaTable, NUMERO);
    }

    void Enregistrement(const QStringList &ADescriptions, const QStringList &AValeurs,
                        qsizetype ADebut) {
        FSortie += QStringLiteral("\r\n\t<Record>");
        FProfondeur = 2;
        FDernier.clear();
        FNumero = 0;
        for (qsizetype i = 0; i < ADescriptions.size(); ++i) {
            const QStringList mots = ADescriptions[i].split(u' ', Qt::SkipEmptyParts);
            // A name such as "Tab[2].Val" becomes "Tab.2.Val", so the index is a path level of its
            // own. The kind is the fourth word of the description.
            const QString nom = mots.value(0).replace(u'[', u'.').remove(u']');
            const QString genre = mots.value(3);
            const bool numero = nom == NUMERO;
            // Numero goes on even when ignored, because its value is needed to find the row for
            // references.
            if (!numero && FIgnores.Ignore(FDeLaTable, nom)) continue;
            const QStringList chemin = nom.split(u'.');
            Ouvrir(chemin);
            QString valeur = AValeurs[ADebut + i];
            // Just top-level integers are tried as references. FNumero is 0 until Numero has been
            // met, so that field must come earlier in the descriptions.
            if (FAvecReferences && chemin.size() == 1 && genre == u"tkInteger") {
                const QString ref = TexteReference(FTable, nom, FNumero);
                if (!ref.isEmpty()) valeur = ref;
            }
            if (!(numero && FNumeroIgnore)) {
                Ligne();
                FSortie += Format(QStringLiteral("<%s Type=\"%s\">%s"), chemin.last(), genre,
                                  EncoderEntitesSgml(valeur, false));
                // The leaf stays open: its closing tag waits for the next path or the end of the
                // record, which lets a field that extends this path nest inside it.
                ++FProfondeur;
                FDernier = chemin;
            }
            if (numero) FNumero = AValeurs[ADebut + i].toUInt();
        }
        if (!FDernier.isEmpty()) Fermer(FDernier.size() - 1, 0);
        FSortie += QStringLiteral("\r\n\t</Record>");
    }

private:
    void Ligne() {
        FSortie += QStringLiteral("\r\n");
        FSortie += QString(FProfondeur, u'\t');
    }
    // Closes what the new path leaves, then opens its parents the last path lacks.
    void Ouvrir(const QStringList &AChemin) {
        const qsizetype commun = std::min(AChemin.size(), FDernier.size());
        qsizetype k = 0;
        while (k < commun && AChemin[k] == FDernier[k]) ++k;
        // Where the paths part, the leaf and the parents past that point are closed: from
        // "Adr.Ville" to "Nom", both Ville and Adr. If the last path is a prefix of the new one,
        // nothing is closed and the new levels go inside it.
        if (k < commun)
            Fermer(FDernier.size() - 1, k);
        else
            k = FDernier.size();
        for (; k < AChemin.size() - 1; ++k) {
            Ligne();
            FSortie += u'<' + AChemin[k] + u'>';
            ++FProfondeur;
        }
    }
    void Fermer(qsizetype ADe, qsizetype AA) {
        for (qsizetype e = ADe; e >= AA; --e) {
            --FProfondeur;
            // The first closing tag is the leaf's and follows its value; the others start a line
            // and need their indent.
            if (e != ADe) FSortie += QString(FProfondeur, u'\t');
            FSortie += QStringLiteral("</") + FDernier[e] + u'>';
            if (e != AA) FSortie += QStringLiteral("\r\n");
        }
    }

    const TXiClientServeur_ &FTable;
    const QStringList FDeLaTable;
    const TChampsIgnores &FIgnores;
    const bool FAvecReferences;
    QString &FSortie;
    bool FNumeroIgnore = false;
    int32_t FProfondeur = 0;
    QStringList FDernier;
    uint32_t FNumero = 0;
};

QString ContenuTable(const TXiClientServeur_ &ATable, const TChampsIgnores &AIgnores,
                     bool AAvecReferences) {
    const int32_t nombre = ATable.NombreArticles();
    QString sortie =
        Format(QStringLiteral("<Table Name=\"%s\" RecordCount=\"%d\""), ATable.NomClasse(), nombre);
    if (nombre == 0) return sortie + QStringLiteral("/>");
    sortie += u'>';
    const TIndexComparaison_ *cle = ATable.PremiereCleUnique();
    // Rows follow the first unique key, else the identity index, else the plain list of numbers;
    // this one table passes over its unique key.
    if (ATable.NomClasse().toUpper() == u"TXIAUTHENTIFIANT") cle = nullptr;
    if (!cle) cle = ATable.IndexIdent();
    const TCardinalDynArray numeros = cle ? cle->Numeros() : ATable.TousLesNumeros();
    const QStringList descriptions = TDbgXi::DescriptionsChamps(ATable);
    const QStringList valeurs = TDbgXi::ValeursArticles(ATable, numeros);
    TEcrivainTable ecrivain(ATable, AIgnores, AAvecReferences, sortie);
    // valeurs holds the rows end to end: with 3 descriptions and 6 values, records start at 0 and
    // 3. An incomplete last group is not written.
    for (qsizetype debut = 0; debut + descriptions.size() <= valeurs.size();
         debut += descriptions.size())
        ecrivain.Enregistrement(descriptions, valeurs, debut);
    return sortie + QStringLiteral("\r\n</Table>");
}

} // namespace

QList<TypeIgnoreImport> LireChampsAIgnorer(const QString &ATexte) {
    QHash<QString, QStringList> parTable;
    QStringList ordre;
    // "Eleve.Nom,Eleve.Prenom,Classe" gives ELEVE with NOM and PRENOM, and CLASSE with no field,
    // which stands for the whole table.
    for (const QString &item : ATexte.split(u',')) {
        if (item.isEmpty()) continue;
        const QStringList parties = item.split(u'.');
        const QString table = Cle(parties[0]);
        // Asked before operator[] creates the entry, or the table would be missing from ordre,
        // which keeps the order of first mention that the hash loses.
        if (!parTable.contains(table)) ordre.append(table);
        QStringList &champs = parTable[table];
        if (parties.size() > 1) {
            const QString champ = Cle(parties[1]);
            if (!champs.contains(champ)) champs.append(champ);
        }
    }
    QList<TypeIgnoreImport> r;
    for (const QString &t : ordre) {
        TypeIgnoreImport i;
        i.Init(t, parTable.value(t));
        r.append(i);
    }
    return r;
}

void ExporterTablesXML(TBaseXi &ABase, const QString &ADossier,
                       const QList<TypeIgnoreImport> &AIgnores, const QString &ATables,
                       bool AAvecReferences) {
    if (!QFileInfo(ADossier).isDir())
        throw Exception(
            Format(ChargerChaineRessourceTraduite(XiExportXML_RS_DossierIntrouvable), ADossier));
    QStringList choisies;
    for (const QString &t : ATables.split(u',', Qt::SkipEmptyParts))
        if (const QString c = t.trimmed().toUpper(); !c.isEmpty()) choisies.append(c);
    const TChampsIgnores ignores(AIgnores);

    std::vector<const TXiClientServeur_ *> tables;
    static const QRegularExpression identifiant(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    for (int32_t i = 0; i < ABase.NombreTables(); ++i) {
        const TXiClientServeur_ *t = ABase.Tables(i);
        const QString cle = t->NomClasse().toUpper();
        // With no table chosen, all but the ignored ones are exported.
        if (ignores.Tables.contains(cle) || (!choisies.isEmpty() && !choisies.contains(cle)))
            continue;
        // Checked before any file is written: a refused name leaves the folder untouched.
        if (!identifiant.match(t->NomClasse()).hasMatch())
            throw Exception(Format(ChargerChaineRessourceTraduite(XiExportXML_RS_NomTableInvalide),
                                   t->NomClasse()));
        tables.push_back(t);
    }
    const QDir dossier(ADossier);
    for (const TXiClientServeur_ *t : tables) {
        const QString chemin = dossier.filePath(t->NomClasse() + QStringLiteral(".xml"));
        QFile fichier(chemin);
        QByteArray octets("\xEF\xBB\xBF");
        // The text is built before the file is opened, so a failure while reading the table leaves
        // an earlier file of that name as it was.
        octets += ContenuTable(*t, ignores, AAvecReferences).toUtf8();
        // flush brings out buffered write errors here, while they can still be raised; files
        // written for earlier tables stay.
        if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            fichier.write(octets) != octets.size() || !fichier.flush())
            throw Exception(
                Format(ChargerChaineRessourceTraduite(XiExportXML_RS_EcritureImpossible), chemin,
                       fichier.errorString()));
    }
}

void ExporterBaseXML(TBaseXi &ABase, const QString &ADossier, const QString &AChampsAIgnorer,
                     const QString &ATables) {
    ExporterTablesXML(ABase, ADossier, LireChampsAIgnorer(AChampsAIgnorer), ATables, true);
}
