/*
 * Moves partner identifiers found in the rows of older files into the source-identifier tables.
 * AttacherActionIdPartenaire gives a stored form its action before the reading; for each row, the
 * old layout then calls TransmettreIdPartenaire, which fills and arms the action. Executer runs
 * afterwards, because it needs the number of the row just created. One action serves the whole
 * table, so its identifier and genre are those of the latest row handed over.
 */
#include "stored/socle/ActionRecuperationIdPartenaire.h"

#include "school/base/BaseViVur.h"
#include "school/synchro/IdSourceIdentifiant.h"
#include "school/synchro/SourceIdentifiant.h"

#include "data/net/NetBase.h"
#include "data/verification/ErreursVerification.h"

#include "core/socle/ChaineRessource.h"
#include "core/socle/Format.h"

#include <functional>
#include <memory>

TAV_RESSOURCE(ActionRecuperationIdPartenaire, RS_Refus, "Identifiant partenaire %s : %s")

void TActionRecuperationIdPartenaire::SetInfos(const QString &AIdentifiant,
                                               TypeGenreRessourceSourceIdentifiant AGenre) {
    // Starting from a blank value keeps anything of the previous row's identifier out of this one.
    FIdentifiant = TypeLoginChiffre();
    FIdentifiant.Affecter(AIdentifiant);
    FGenre = AGenre;
    Armer();
}

QString TActionRecuperationIdPartenaire::NomSource(uint8_t AGenrePartenaire) {
    switch (AGenrePartenaire) {
    case 1: return QStringLiteral("ITALIE");
    case 8: return QStringLiteral("PLURILOGIC");
    default: return {};
    }
}

namespace {

// A reading into a base without a store writes its rows outside any transaction.
void EnTransaction(TBaseViVur &ABase, const std::function<void()> &AEcriture) {
    if (ABase.Stockage())
        ABase.FaireEnTransaction(AEcriture);
    else
        AEcriture();
}

} // namespace

void TActionRecuperationIdPartenaire::Executer(TPtr<IErreur> &AErreurs, uint32_t ANumero) {
    // An unsupported partner kind stops here, before any table is touched.
    const QString source = NomSource(FGenrePartenaire);
    if (source.isEmpty()) return;
    try {
        // An empty identifier may leave no enciphered bytes at all.
        if (FIdentifiant.FValeurChiffree.isEmpty() || FIdentifiant.ValeurEnClair().isEmpty())
            return;
        TBaseViVur *base = BaseViVur();
        // Without a base or either of the two tables, the identifier is dropped and no error is
        // reported.
        if (!base || !base->XiSourceIdentifiant || !base->XiIdSourceIdentifiant) return;
        TXiSourceIdentifiant &sources = *base->XiSourceIdentifiant;
        uint32_t numeroSource = sources.NumeroDeNom(source);
        // Number 0 means no source has this name yet. Its creation ends before the identifier's
        // write begins, and later rows find it by name.
        if (!numeroSource)
            EnTransaction(*base, [&] {
                // The row operation of the source service's creation
                // (IServiceSourceIdentifiant.Creer): a partner source, no inner identifier.
                TypeSourceIdentifiant s{};
                sources.InitialiserArticle(&s);
                s.Nom = source;
                numeroSource = sources.Creer(s);
            });
        EnTransaction(*base, [&] {
            // The row operation of the identifier service's creation
            // (IServiceIdSourceIdentifiant.Creer).
            TXiIdSourceIdentifiant &ids = *base->XiIdSourceIdentifiant;
            TypeIdSourceIdentifiant i{};
            ids.InitialiserArticle(&i);
            i.GenreRessource = FGenre;
            i.NumeroRessource = ANumero;
            // The source's number is set by now, either found by name or returned by the creation
            // above.
            i.NumeroSourceIdentifiant = numeroSource;
            i.Identifiant = FIdentifiant;
            ids.Creer(i);
        });
    } catch (const Exception &e) {
        // The exception stops here and becomes a child error, so the reading can go on to the next
        // row. The message gives the source and the reason, not the identifier.
        AjouterErreurFille(NouvelleErreur(Format(ChargerChaineRessourceTraduite(
                                                     ActionRecuperationIdPartenaire_RS_Refus),
                                                 source, e.Message())),
                           AErreurs);
    }
}

void AttacherActionIdPartenaire(TNetBase &ABase, TNetXi *ANet) {
    auto *net = dynamic_cast<TNetViVur *>(ANet);
    if (!net) return;
    const TypeVersion &v = ABase.VersionBase();
    // The upper bound is exclusive: 25.0 and 26.9 get an action, 24.9 and 27.0 do not.
    if (v < TypeVersion{25} || !(v < TypeVersion{27})) return;
    auto action = std::make_unique<TActionRecuperationIdPartenaire>(net->BaseViVur(),
                                                                    ABase.GenrePartenaire());
    // The form keeps a plain pointer for the hand-over, taken before the move on the next line
    // empties the owning one.
    net->SetActionIdPartenaire(action.get());
    net->AjouterActionPostLecture(std::move(action));
}

void TransmettreIdPartenaire(const TNetViVur &ATable, const QString &AIdentifiant,
                             TypeGenreRessourceSourceIdentifiant AGenre) {
    // A table with no action attached ignores the identifier.
    if (TActionRecuperationIdPartenaire *a = ATable.ActionIdPartenaire())
        a->SetInfos(AIdentifiant, AGenre);
}
