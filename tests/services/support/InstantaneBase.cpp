/*
 * Turns the state of a database object into bytes and locates the first difference between two
 * such captures. Prendre goes through the tables, then the parameter blocks, then the current
 * transaction level. Difference compares two captures in that same order and returns a short text
 * on the first mismatch, or an empty string if it finds none. Tables and blocks are paired by
 * position, not by name.
 */
#include "services/support/InstantaneBase.h"

#include "data/base/BaseXi.h"
#include "data/parametres/ParametresBase.h"
#include "data/tables/coeur/Article.h"
#include "data/tables/references/XiClientServeur.h"

#include "core/serialisation/BinaryFormatter.h"
#include "core/serialisation/Flux.h"

namespace {

// A new formatter for each value keeps bytes written earlier out of the next result.
TObjetPossede<TBinaryFormatter> Ecrivain() {
    return CreerPossede<TBinaryFormatter>(QStringConverter::Utf8, nullptr, false);
}

// The cast to TMemoryStream is unchecked, so pass only formatters made by Ecrivain.
QByteArray Octets(TBinaryFormatter *AFormateur) {
    return static_cast<TMemoryStream *>(AFormateur->TCustomFormateur::GetStream())->Octets();
}

// A field the formatter cannot write is compared by its bytes.
QByteArray Champ(const void *ARecord, const TypeInfoChampEnregistement &AChamp, int32_t ATaille) {
    const auto *p = static_cast<const uint8_t *>(ARecord) + AChamp.Offset;
    try {
        const auto f = Ecrivain();
        f->GetMethodesParametrees()->Write(p, AChamp.PtrInfoChamp);
        return Octets(f.get());
    } catch (const Exception &) {
        // The partly filled formatter is already gone here, and QByteArray copies the ATaille raw
        // bytes.
        return QByteArray(reinterpret_cast<const char *>(p), ATaille);
    }
}

} // namespace

TInstantaneBase TInstantaneBase::Prendre(const TBaseXi &ABase) {
    TInstantaneBase r;
    for (const auto &t : ABase.ListeTables()) {
        TTable table;
        table.Nom = t->NomClasse();
        const TInfoType *info = t->Description()->Info;
        // Without type info the list stays empty, so only the article numbers of that table are
        // compared.
        const QList<TypeInfoChampEnregistement> champs =
            info ? info->Champs : QList<TypeInfoChampEnregistement>();
        for (const TypeInfoChampEnregistement &c : champs) table.NomsChamps.append(c.Nom);
        for (const uint32_t n : t->TousLesNumeros()) {
            table.Numeros.append(n);
            const void *article = t->Contenu(n);
            QList<QByteArray> valeurs;
            for (qsizetype i = 0; i < champs.size(); ++i) {
                // A field runs up to the next offset, the last one up to the record size: offsets
                // 0, 4, 16 in a 24-byte record give 4, 12 and 8 bytes, padding included. This
                // needs offsets in ascending order.
                const int32_t fin =
                    i + 1 < champs.size() ? champs[i + 1].Offset : t->TailleEnregistrement();
                valeurs.append(Champ(article, champs[i], fin - champs[i].Offset));
            }
            table.Champs.append(valeurs);
        }
        r.Tables.append(table);
    }
    for (int32_t i = 0; i < ABase.NombreParametres(); ++i) {
        TParametresBase *b = ABase.Parametres(i);
        const auto f = Ecrivain();
        b->EcrireInstantane(f.get());
        // Blocs and NomsBlocs grow together, since Difference names a block by its index.
        r.Blocs.append(Octets(f.get()));
        r.NomsBlocs.append(b->ClassName());
    }
    const TPtr<ITransactionBase> courante =
        ABase.Stockage() ? ABase.Stockage()->GetTransactionCourante() : TPtr<ITransactionBase>();
    r.NiveauTransaction = courante ? courante->Niveau() : 0;
    return r;
}

QString TInstantaneBase::Difference(const TInstantaneBase &AAvant, const TInstantaneBase &AApres) {
    if (AAvant.Tables.size() != AApres.Tables.size()) return QStringLiteral("nombre de tables");
    for (qsizetype i = 0; i < AAvant.Tables.size(); ++i) {
        const TTable &a = AAvant.Tables[i], &b = AApres.Tables[i];
        // Past this test, index k means the same article on both sides. Order counts too, and the
        // message gives only sizes: 1, 2, 3 against 1, 2, 4 reads 3 / 3.
        if (a.Numeros != b.Numeros)
            return QStringLiteral("%1 : numéros %2 / %3")
                .arg(a.Nom, QString::number(a.Numeros.size()), QString::number(b.Numeros.size()));
        for (qsizetype k = 0; k < a.Champs.size(); ++k)
            for (qsizetype c = 0; c < a.Champs[k].size(); ++c)
                if (a.Champs[k][c] != b.Champs[k][c])
                    return QStringLiteral("%1 : article %2, champ %3")
                        .arg(a.Nom, QString::number(a.Numeros[k]), a.NomsChamps.value(c));
    }
    for (qsizetype i = 0; i < AAvant.Blocs.size() && i < AApres.Blocs.size(); ++i)
        if (AAvant.Blocs[i] != AApres.Blocs[i])
            return QStringLiteral("bloc %1").arg(AAvant.NomsBlocs[i]);
    if (AAvant.NiveauTransaction != AApres.NiveauTransaction)
        return QStringLiteral("niveau de transaction %1 / %2")
            .arg(AAvant.NiveauTransaction)
            .arg(AApres.NiveauTransaction);
    return {};
}
