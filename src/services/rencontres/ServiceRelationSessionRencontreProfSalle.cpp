/*
 * Records in which room a teacher receives during a meeting session, one row tying teacher, room
 * and session. The main entry looks for the teacher's row in the session, then either creates it
 * or changes its room, so callers need not know whether it exists. Creation starts from the
 * table's default values, and deletion checks that the row exists.
 */
#include "services/rencontres/ServiceRelationSessionRencontreProfSalle.h"

#include "services/rencontres/DescriptionRencontres.h"

#include "school/agenda/RelationSessionRencontreProfSalle.h"
#include "school/base/BaseViVur.h"
#include "school/classes/Salle.h"
#include "school/professeurs/Professeur.h"

#include "core/services/InfoServiceInvocableAuto.h"
#include "core/services/ProxyGeneriqueServiceInvocable.h"

void TServiceRelationSessionRencontreProfSalle::DefinirProxies() {
    TBaseViVur &b = *BaseViVur();
    const auto info = InfoServiceInvocableAuto<IServiceRelationSessionRencontreProfSalle>();
    // The session appears under two parameter names in the interface, so both are linked to the
    // same table. ATableauMachs holds numbers of rows of this relation, as SupprimerTableau shows.
    LierNumerosParNom(
        *info, {{"ANumeroProfesseur", b.XiProfesseur},
                {"ANumeroSalle", b.XiSalle},
                {"ANumeroSession", b.XiSessionRencontre},
                {"ANumeroSessionRencontre", b.XiSessionRencontre},
                {"ANumeroCree", b.XiRelationSessionRencontreProfSalle},
                {"ANumeroRelationSessionRencontreProfSalle", b.XiRelationSessionRencontreProfSalle},
                {"ATableauMachs.Elements", b.XiRelationSessionRencontreProfSalle}});
    AjouterProxy(::Creer<TProxyGeneriqueServiceInvocable>(info, TypesClientsServicesMetier, false));
}

void TServiceRelationSessionRencontreProfSalle::Creer(uint32_t ANumeroProfesseur,
                                                      uint32_t ANumeroSalle,
                                                      uint32_t ANumeroSessionRencontre,
                                                      uint32_t &ANumeroCree) {
    TXiRelationSessionRencontreProfSalle &liens = *BaseViVur()->XiRelationSessionRencontreProfSalle;
    TypeRelationSessionRencontreProfSalle r;
    // Must come before the assignments below, which it could otherwise overwrite with defaults.
    liens.ValeursParDefautDe(r);
    r.NumeroProfesseur = ANumeroProfesseur;
    r.NumeroSalle = ANumeroSalle;
    r.NumeroSessionRencontre = ANumeroSessionRencontre;
    ANumeroCree = liens.Creer(r);
}

void TServiceRelationSessionRencontreProfSalle::
    AffecterSalleDuProfesseurNumeroPourSessionRencontreNumero(uint32_t ANumeroProfesseur,
                                                              uint32_t ANumeroSession,
                                                              uint32_t ANumeroSalle,
                                                              uint32_t &ANumeroCree) {
    // The table query takes the session first and the teacher second, the reverse of this method.
    // Both are plain integers, so the compiler would not notice a swap.
    const TCardinalDynArray lignes =
        BaseViVur()->XiRelationSessionRencontreProfSalle->RelationsDeProfesseurDansSession(
            ANumeroSession, ANumeroProfesseur);
    if (lignes.isEmpty()) {
        // Creer expects the room before the session, again unlike this method's own order.
        Creer(ANumeroProfesseur, ANumeroSalle, ANumeroSession, ANumeroCree);
        return;
    }
    // The output is then the number of an existing row. If teacher 4 has no row in session 2, a
    // first call creates one, say 15; a second call with another room gives 15 again and changes
    // its room.
    ANumeroCree = lignes.first();
    ModifierSalle(ANumeroCree, ANumeroSalle);
}

void TServiceRelationSessionRencontreProfSalle::ModifierSalle(
    uint32_t ANumeroRelationSessionRencontreProfSalle, uint32_t ANumeroSalle) {
    TBaseViVur &base = *BaseViVur();
    // No second argument here, so room 0 is refused before the row is touched.
    base.XiSalle->VerifierExistence(ANumeroSalle);
    ModifierArticle(
        *base.XiRelationSessionRencontreProfSalle, ANumeroRelationSessionRencontreProfSalle,
        [&](TypeRelationSessionRencontreProfSalle &R) { R.NumeroSalle = ANumeroSalle; });
}

void TServiceRelationSessionRencontreProfSalle::Supprimer(
    uint32_t ANumeroRelationSessionRencontreProfSalle) {
    TXiRelationSessionRencontreProfSalle &liens = *BaseViVur()->XiRelationSessionRencontreProfSalle;
    liens.VerifierExistence(ANumeroRelationSessionRencontreProfSalle);
    liens.Supprimer(TCardinalDynArray{ANumeroRelationSessionRencontreProfSalle});
}

TPtr<IResultat>
TServiceRelationSessionRencontreProfSalle::SupprimerTableau(std::span<const uint32_t> ATableauMachs,
                                                            TypeOptionOperationTableau AOption) {
    return AppliquerSurTableau(
        [this](std::span<const uint32_t> ATableau) {
            // Each row goes through Supprimer and its existence check.
            for (const uint32_t n : ATableau) Supprimer(n);
        },
        ATableauMachs, AOption, BaseViVur()->XiRelationSessionRencontreProfSalle);
}
