/*
 * Compares a verifier as it is really built with the row that describes it, and puts each
 * difference into words. EcartsDeclaration creates the verifier through the row, then compares its
 * table, its correctors field by field and its checks. The two Genre overloads turn a corrector
 * object and a declared kind into the same words, so that they compare as text.
 */
#include "verify/tables/DeclarationsVerificateurs.h"

#include "school/BaseEcoleEssai.h"

#include "data/tables/coeur/CustomXi.h"
#include "data/tables/references/XiClientServeur.h"
#include "data/verification/CorrecteurArticle.h"

using namespace Qt::StringLiterals;

namespace {

// AValeur is written only for a modification, so the caller must set it beforehand. Whatever is
// neither a modification nor a suppression comes out as "propre".
QString Genre(const TPtr<ICorrecteurArticle> &ACorrecteur, uint32_t &AValeur) {
    auto *c = dynamic_cast<TCorrecteurArticle *>(ACorrecteur.get());
    if (auto *m = dynamic_cast<TCorrecteurModification *>(c)) {
        AValeur = m->Valeur();
        return u"modification"_s;
    }
    return dynamic_cast<TCorrecteurSuppression *>(c) ? u"suppression"_s : u"propre"_s;
}

QString Genre(TGenreCorrecteur AGenre) {
    switch (AGenre) {
    case TGenreCorrecteur::Suppression: return u"suppression"_s;
    case TGenreCorrecteur::Modification: return u"modification"_s;
    case TGenreCorrecteur::Propre: break;
    }
    return u"propre"_s;
}

} // namespace

TCustomXi *TableNommee(TBaseEcoleEssai &ABase, const QString &ANomClasse) {
    for (int32_t i = 0; i < ABase.NombreTables(); ++i)
        if (ABase.Tables(i)->NomClasse() == ANomClasse) return ABase.Tables(i);
    return nullptr;
}

// The conversion to the parent class needs the full type, which the header only declares.
TBaseXi *BaseXiDe(TBaseEcoleEssai &ABase) { return &ABase; }

QStringList EcartsDeclaration(TBaseEcoleEssai &ABase, const TDeclarationVerificateur &ALigne) {
    QStringList ecarts;
    const TPtr<TVerificateurTable> v = ALigne.Creer(ABase);
    if (!v->Table() || v->Table()->NomClasse() != QString::fromUtf16(ALigne.Table))
        ecarts << u"table %1"_s.arg(v->Table() ? v->Table()->NomClasse() : u"nil"_s);
    // Keyed by field name: were two correctors to bear on one field, the later would replace the
    // earlier.
    QHash<QString, TPtr<ICorrecteurArticle>> parChamp;
    for (const TPtr<ICorrecteurArticle> &c : v->Correcteurs())
        if (auto *a = dynamic_cast<TCorrecteurArticle *>(c.get()))
            parChamp.insert(a->NomChamp(), c);
    for (const TCorrecteurDeclare &d : ALigne.Correcteurs) {
        const QString champ = QString::fromUtf16(d.Champ);
        // Taking the entry out leaves in the hash, after the loop, just the correctors the row
        // does not list.
        const TPtr<ICorrecteurArticle> c = parChamp.take(champ);
        if (!c) {
            ecarts << u"no corrector kept on %1"_s.arg(champ);
            continue;
        }
        uint32_t valeur = 0;
        const QString genre = Genre(c, valeur);
        if (genre != Genre(d.Genre))
            ecarts << u"%1: %2, not %3"_s.arg(champ, genre, Genre(d.Genre));
        else if (d.Genre == TGenreCorrecteur::Modification && valeur != d.Valeur)
            ecarts << u"%1: set to %2, not %3"_s.arg(champ).arg(valeur).arg(d.Valeur);
    }
    for (auto it = parChamp.cbegin(); it != parChamp.cend(); ++it)
        ecarts << u"corrector on %1 not listed"_s.arg(it.key());
    QStringList verifications;
    for (const auto &a : v->VerificationsArticle()) verifications << a->ClassName();
    for (const auto &t : v->VerificationsTable()) verifications << t->ClassName();
    // Lists are compared in order, so the same checks in another order count as a difference.
    if (verifications != ALigne.Verifications)
        ecarts << u"checks %1, not %2"_s.arg(verifications.join(u", "_s),
                                             ALigne.Verifications.join(u", "_s));
    return ecarts;
}
