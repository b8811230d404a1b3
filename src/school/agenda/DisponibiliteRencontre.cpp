/*
 * Stores the unavailable slots per meeting session and element, an element being identified by its
 * kind and number together. Two indexes hold the same three fields in different orders, so rows
 * can be found from the session or from the element. Lookups fill a key record and pass it to the
 * index that starts with the known fields.
 */
#include "school/agenda/DisponibiliteRencontre.h"

#include "data/tables/references/Referencement.h"
#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

namespace {

// Fields outside the key stay zero. The kind is needed because elements of different kinds can
// share a number.
TypeDisponibiliteRencontre Cle(uint32_t ASession, TypeGenreRencontre AGenre, uint32_t AElement) {
    TypeDisponibiliteRencontre r{};
    r.NumeroSessionRencontre = ASession;
    r.GenreElement = AGenre;
    r.NumeroElement = AElement;
    return r;
}

} // namespace

TXiDisponibiliteRencontre_Base::TXiDisponibiliteRencontre_Base(TXiProfesseur &AProfesseurs,
                                                               TXiRencontre &ARencontres,
                                                               TXiResponsable &AResponsables,
                                                               TXiSessionRencontre &ASessions)
    : TXiClientServeur(u"TXiDisponibiliteRencontre"_s), FProfesseurs(AProfesseurs),
      FRencontres(ARencontres), FResponsables(AResponsables), FSessions(ASessions) {
    // Unique: at most one row per session, kind and element. Starting with the session lets
    // DisponibilitesDeSession search on that field alone.
    FIndexSessionElement =
        CreerIndex(true, {u"NumeroSessionRencontre"_s, u"GenreElement"_s, u"NumeroElement"_s});
    // Ends with the session, so the rows found for one element come in session order.
    FIndexElementSession =
        CreerIndex(false, {u"GenreElement"_s, u"NumeroElement"_s, u"NumeroSessionRencontre"_s});
}

void TXiDisponibiliteRencontre_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroSessionRencontre"_s}, &FSessions, false);
    // The table that NumeroElement points into depends on the row's GenreElement.
    DeclarerReferencementParGenre(InfoType<TypeGenreRencontre>(), false, {u"NumeroElement"_s},
                                  u"GenreElement"_s, false);
}

uint32_t TXiDisponibiliteRencontre::NumeroDisponibilite(uint32_t ASession,
                                                        TypeGenreRencontre AGenre,
                                                        uint32_t AElement) const {
    const TypeDisponibiliteRencontre cle = Cle(ASession, AGenre, AElement);
    return FIndexSessionElement->NumeroDeCle(&cle);
}

TCardinalDynArray
TXiDisponibiliteRencontre::DisponibilitesDeElement(uint32_t AElement,
                                                   TypeGenreRencontre AGenre) const {
    // The session 0 is a filler: the search below compares the first two index fields, kind and
    // element.
    const TypeDisponibiliteRencontre cle = Cle(0, AGenre, AElement);
    return FIndexElementSession->NumerosDeCle(&cle, 2);
}

TCardinalDynArray TXiDisponibiliteRencontre::DisponibilitesDeSession(uint32_t ASession) const {
    return NumerosDeChamp(*FIndexSessionElement,
                          &TypeDisponibiliteRencontre::NumeroSessionRencontre, ASession, 1);
}

TCardinalDynArray
TXiDisponibiliteRencontre::DisponibilitesDeResponsable(uint32_t AResponsable) const {
    TCardinalDynArray r;
    // Rows come in the order of this walk, not in session order as from DisponibilitesDeElement.
    for (const uint32_t n : TousLesNumeros()) {
        const TypeDisponibiliteRencontre &d = GetExistant(n);
        if (d.GenreElement == GR_Responsable && d.NumeroElement == AResponsable) r.push_back(n);
    }
    return r;
}

bool TXiDisponibiliteRencontre::GetIndisponibilites(
    uint32_t ASession, TypeGenreRencontre AGenre, uint32_t AElement,
    TypeIndisponibiliteRencontre &AIndisponibilites) const {
    // Cleared before the lookup, so a caller reusing its array never keeps slots from an earlier
    // answer.
    AIndisponibilites = {};
    const TypeDisponibiliteRencontre *d = Get(NumeroDisponibilite(ASession, AGenre, AElement));
    if (!d) return false;
    AIndisponibilites = d->Indisponibilites;
    return true;
}
