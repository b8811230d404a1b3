/*
 * Answers which room a teacher receives in during a meeting session, and the reverse lookups by
 * room and by session. The base class sets up three indexes over the same three columns in
 * different orders, along with the references to teachers, rooms and sessions. The derived class
 * turns each question into a search on the index whose leading columns are the ones it knows.
 * Placeholder numbers come from the teacher and room tables, which must therefore outlive this
 * one, as they are held by reference.
 */
#include "school/agenda/RelationSessionRencontreProfSalle.h"

#include "school/tables/TableEcole.h"

using namespace Qt::StringLiterals;

using TypeRelation = TypeRelationSessionRencontreProfSalle;

TXiRelationSessionRencontreProfSalle_Base::TXiRelationSessionRencontreProfSalle_Base(
    TXiProfesseur &AProfesseurs, TXiSalle &ASalles, TXiSessionRencontre &ASessions)
    : TXiClientServeur(u"TXiRelationSessionRencontreProfSalle"_s), FProfesseurs(AProfesseurs),
      FSalles(ASalles), FSessions(ASessions) {
    // Uniqueness covers the whole triple, so teacher 4 in session 9 may have rows for rooms 2 and
    // 3, but not two rows for room 2.
    FIndexProfesseur =
        CreerIndex(true, {u"NumeroProfesseur"_s, u"NumeroSessionRencontre"_s, u"NumeroSalle"_s});
    FIndexSalle =
        CreerIndex(false, {u"NumeroSalle"_s, u"NumeroSessionRencontre"_s, u"NumeroProfesseur"_s});
    FIndexSession =
        CreerIndex(false, {u"NumeroSessionRencontre"_s, u"NumeroProfesseur"_s, u"NumeroSalle"_s});
}

void TXiRelationSessionRencontreProfSalle_Base::DeclarerReferencements() {
    TXiClientServeur::DeclarerReferencements();
    DeclarerReferencement({u"NumeroProfesseur"_s}, &FProfesseurs, false);
    DeclarerReferencement({u"NumeroSalle"_s}, &FSalles, false);
    DeclarerReferencement({u"NumeroSessionRencontre"_s}, &FSessions, false);
}

void TXiRelationSessionRencontreProfSalle_Base::DeclarerValeursInterdites() {
    TXiClientServeur::DeclarerValeursInterdites();
    // A 0 here means there is no placeholder teacher, and then no value is forbidden.
    if (const uint32_t reserve = FProfesseurs.PremierProfesseurReserve())
        DeclarerValeurInterdite(u"NumeroProfesseur"_s, reserve);
}

void TXiRelationSessionRencontreProfSalle::ValeursParDefautDe(TypeRelation &ARecord) const {
    ViderArticle(&ARecord);
    ARecord.NumeroProfesseur = FProfesseurs.PremierProfesseurReserve();
    ARecord.NumeroSalle = FSalles.NumeroSalleVide();
}

TCardinalDynArray
TXiRelationSessionRencontreProfSalle::RelationsDeProfesseur(uint32_t AProfesseur) const {
    return NumerosDeChamp(*FIndexProfesseur, &TypeRelation::NumeroProfesseur, AProfesseur, 1);
}

TCardinalDynArray TXiRelationSessionRencontreProfSalle::RelationsDeSalle(uint32_t ASalle) const {
    return NumerosDeChamp(*FIndexSalle, &TypeRelation::NumeroSalle, ASalle, 1);
}

TCardinalDynArray
TXiRelationSessionRencontreProfSalle::RelationsDeSession(uint32_t ASession) const {
    return NumerosDeChamp(*FIndexSession, &TypeRelation::NumeroSessionRencontre, ASession, 1);
}

TCardinalDynArray
TXiRelationSessionRencontreProfSalle::RelationsDeProfesseurDansSession(uint32_t ASession,
                                                                       uint32_t AProfesseur) const {
    // The room stays at 0 in the key but isn't compared, because the search stops after the first
    // two index columns.
    TypeRelation cle{};
    cle.NumeroProfesseur = AProfesseur;
    cle.NumeroSessionRencontre = ASession;
    return FIndexProfesseur->NumerosDeCle(&cle, 2);
}

TCardinalDynArray
TXiRelationSessionRencontreProfSalle::RelationsDeSalleDansSession(uint32_t ASession,
                                                                  uint32_t ASalle) const {
    TypeRelation cle{};
    cle.NumeroSalle = ASalle;
    cle.NumeroSessionRencontre = ASession;
    return FIndexSalle->NumerosDeCle(&cle, 2);
}

uint32_t
TXiRelationSessionRencontreProfSalle::SalleDuProfesseurDansSession(uint32_t AProfesseur,
                                                                   uint32_t ASession) const {
    TypeRelation cle{};
    cle.NumeroProfesseur = AProfesseur;
    cle.NumeroSessionRencontre = ASession;
    // As the index lets a teacher have several rooms in one session, this gives the room of one
    // matching row; use RelationsDeProfesseurDansSession to see them all.
    if (const uint32_t n = FIndexProfesseur->NumeroDeCle(&cle, 2))
        if (const TypeRelation *l = Get(n)) return l->NumeroSalle;
    return FSalles.NumeroSalleVide();
}
