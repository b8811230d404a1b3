/*
 * Keeps the mentions and finds them by label, order or origin through the indexes built in the
 * base constructor. It also supplies the texts of predefined mentions, the default values of a new
 * one, and a test of the label against fixed Italian wordings.
 */
#include "school/notation/Mention.h"

#include "core/socle/ChaineRessource.h"
#include "school/tables/TableEcole.h"

#include <algorithm>
#include <array>

using namespace Qt::StringLiterals;

TAV_RESSOURCE(TableVuz_Mention, RS_Felicitations, "Félicitations")
TAV_RESSOURCE(TableVuz_Mention, RS_Encouragements, "Encouragements")
TAV_RESSOURCE(TableVuz_Mention, RS_MiseEnGardePourLeTravail, "Mise en garde pour le travail")

QString LibelleMentionPredefinie(TypeOrigineCreationMention AOrigine) {
    // Indexed by the origin's ordinal, so the entries must follow the enumeration; the null holds
    // the place of OCMent_Utilisateur.
    static constexpr const TChaineRessource *libelles[] = {
        nullptr, &TableVuz_Mention_RS_Felicitations, &TableVuz_Mention_RS_Encouragements,
        &TableVuz_Mention_RS_MiseEnGardePourLeTravail};
    return TexteRessourceDe(libelles, AOrigine);
}

TXiMention_Base::TXiMention_Base() : TXiClientServeur(u"TXiMention"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
    FIndexOrdre = CreerIndex(true, {u"Ordre"_s});
    FIndexOrigine = CreerIndexOrigineCreation(*this);
    FIndexImprimeeLibelle = CreerIndex(false, {u"!Imprimee"_s, u"Libelle"_s});
}

void TXiMention::ValeursParDefautDe(TypeMention &ARecord) const {
    // Must come first, as it would wipe the values set below.
    ViderArticle(&ARecord);
    ARecord.OrigineCreation = OCMent_Utilisateur;
    ARecord.Imprimee = true;
    // Ranks follow the order field, so the last rank holds the largest order: with orders 1, 2 and
    // 5 the new mention gets 6.
    const TypeMention *derniere = Get(FIndexOrdre->NumeroDeRang(FIndexOrdre->Nombre()));
    ARecord.Ordre = derniere ? derniere->Ordre + 1 : 1;
}

uint32_t TXiMention::NumeroMentionDeLibelle(const QString &ALibelle) const {
    return NumeroDeChamp(*FIndexLibelle, &TypeMention::Libelle, ALibelle);
}

uint32_t TXiMention::NumeroMentionDOrdre(int32_t AOrdre) const {
    return NumeroDeChamp(*FIndexOrdre, &TypeMention::Ordre, AOrdre);
}

uint32_t TXiMention::NumeroMentionDOrigine(TypeOrigineCreationMention AOrigine) const {
    return NumeroDOrigine(*FIndexOrigine, AOrigine);
}

QString TXiMention::LibelleMention(uint32_t ANumero) const {
    return ChampOu(Get(ANumero), &TypeMention::Libelle);
}

bool TXiMention::EstMentionNonAdmis(uint32_t ANumero) const {
    // Written in capitals because the label is put in capitals before the comparison, which is on
    // the whole label: a longer text that contains one of these does not match.
    static const std::array<QString, 4> nonAdmis{u"NON AMMESSO"_s, u"NON AMMESSO/A"_s,
                                                 u"NON AMMESSO/A ALL'ESAME DI STATO"_s,
                                                 u"NON AMMESSO/A ALLA CLASSE SUCCESSIVA"_s};
    const QString libelle = LibelleMention(ANumero).toUpper();
    return std::find(nonAdmis.begin(), nonAdmis.end(), libelle) != nonAdmis.end();
}
