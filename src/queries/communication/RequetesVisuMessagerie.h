#pragma once

#include "core/conteneurs/ListeCardinal.h"
#include "core/graphisme/Couleurs.h"
#include "school/requetes/RequetesViVUR.h"
#include "school/types/GenreIndividuAuteur.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <span>

class TRequetesMessagerie;
class TRequetesVisuEleve;
class TRequetesVisuInspecteurPedagogique;
class TRequetesVisuMaitreDeStage;
class TRequetesVisuPersonnel;
class TRequetesVisuProfesseur;
class TRequetesVisuResponsable;
class TXiDiscussionMessage;
class TXiDocJointEtablissement;
class TXiEtiquetteMessage;
class TXiMessage;
class TXiPossessionMessage;
class TXiRelationMessageDocJointEtablissement;

// Everything the internal messaging shows about messages, as text and as the HTML its panels
// lay out. Every text taken from a row is escaped; a message's stored HTML is shown as its
// text (tags dropped), since nothing here can vouch for the markup. Graphics are the names of
// the images the caller took from its image cache, written as inline images.
class TRequetesVisuMessagerie : public TRequetesViVUR {
    TAV_CLASSE(TRequetesVisuMessagerie, TRequetesViVUR)
public:
    TRequetesVisuMessagerie(TXiMessage &AMessages, TXiPossessionMessage &APossessions,
                            TXiDiscussionMessage &ADiscussions,
                            TXiRelationMessageDocJointEtablissement &ADocumentsMessages,
                            TXiDocJointEtablissement &ADocuments,
                            TRequetesMessagerie &ARequetesMessagerie,
                            TRequetesVisuProfesseur &AProfesseurs,
                            TRequetesVisuPersonnel &APersonnels,
                            TRequetesVisuResponsable &AResponsables, TRequetesVisuEleve &AEleves,
                            TRequetesVisuMaitreDeStage &AMaitresDeStage,
                            TRequetesVisuInspecteurPedagogique &AInspecteurs,
                            TXiEtiquetteMessage &AEtiquettes)
        : FMessages(AMessages), FPossessions(APossessions), FDiscussions(ADiscussions),
          FDocumentsMessages(ADocumentsMessages), FDocuments(ADocuments),
          FRequetesMessagerie(ARequetesMessagerie), FProfesseurs(AProfesseurs),
          FPersonnels(APersonnels), FResponsables(AResponsables), FEleves(AEleves),
          FMaitresDeStage(AMaitresDeStage), FInspecteurs(AInspecteurs), FEtiquettes(AEtiquettes) {}

    // Names longer than this are cut in the HTML, the whole name going to the tooltip.
    static constexpr qsizetype LongueurMaxNom = 40;
    // A discussion stops after the box that takes it past this, unless all is asked.
    static constexpr qsizetype LongueurMaxDiscussion = 100000;

    QString StrNomIndividu(uint32_t ANumero, TypeGenreIndividuAuteur AGenre) const;
    // The sort key of the lists: surname and all first names.
    QString StrNomPrenomsIndividu(uint32_t ANumero, TypeGenreIndividuAuteur AGenre) const;
    QString StrQualiteIndividu(uint32_t ANumero, TypeGenreIndividuAuteur AGenre) const;
    QString StrHtmlIndividu(uint32_t ANumero, TypeGenreIndividuAuteur AGenre) const;
    QString StrEmetteur(uint32_t AMessage) const;
    // "" unless the message has exactly one recipient.
    QString StrDestinataireUnique(uint32_t AMessage) const;
    // Sorted by surname and first names in code-unit order, one line per key.
    // The name of the only person a reply from this person would reach: the participants
    // but him that he may write to.
    QString StrDestinataireUniqueReponse(uint32_t AMessage, uint32_t ANumero,
                                         TypeGenreIndividuAuteur AGenre) const;
    QStringList ListeNomsIndividus(const TDicoTypeIndividuEnsemble &AIndividus) const;
    QStringList ListeNomsParticipants(uint32_t AMessage) const;
    // AMode 0: the graphic and the text; 1: a header per kind; 2: a header and the names.
    QString StrHtmlDestinataires(const TDicoTypeIndividuEnsemble &AIndividus, const QString &ATexte,
                                 const QString &AGraphique, int32_t AMode) const;
    // The subject of the thread, up the answered messages; a damaged file's loop of answers
    // ends at the first message met again.
    QString StrObjetMessage(uint32_t AMessage) const;
    QString StrDateMessage(uint32_t AMessage, bool AComplet) const;
    QString StrDateHeureMessage(TDateTime ADate, bool AComplet) const;
    QString StrHtmlContenuMessage(uint32_t AMessage) const;
    QString StrHtmlPiecesJointes(uint32_t AMessage) const;
    QString StrHtmlSignalement(uint32_t APossession) const;
    QString StrHtmlEtiquette(uint32_t AEtiquette) const;
    QString StrHtmlEtiquettesMessage(uint32_t APossession) const;
    QString StrHtmlLegendeMessage(uint32_t AMessage, uint32_t AVisiteur,
                                  TypeGenreIndividuAuteur AGenreVisiteur,
                                  const QString &AGraphiqueGroupe, const QString &AGraphiqueFleche,
                                  bool AAvecDate, const QString &ASuffixe) const;
    QString StrHtmlCadreMessage(uint32_t APossession, uint32_t AMessage, const QString &AInterieur,
                                const QString &ALegende, bool AAvecObjet, TColor AFond,
                                TColor ABordure, const QString &AMargeGauche,
                                const QString &AMargeDroite) const;
    QString StrHtmlCorpsMessage(uint32_t AMessage, const QString &AMargeGauche,
                                const QString &ALegende, bool AAvecTrait) const;
    static QString StrHtmlCitation(const QString &AHtml);
    QString StrHtmlListeMessages(std::span<const uint32_t> AMessages, uint32_t AVisiteur,
                                 TypeGenreIndividuAuteur AGenreVisiteur,
                                 const QString &AGraphiqueGroupe,
                                 const QString &AGraphiqueFleche) const;
    // The messages and those forwarded under them, newest first.
    QString StrHtmlMessagesTransferes(std::span<const uint32_t> AMessages, uint32_t AVisiteur,
                                      TypeGenreIndividuAuteur AGenreVisiteur, TColor ABordure,
                                      const QString &AGraphiqueGroupe,
                                      const QString &AGraphiqueFleche) const;
    QString StrHtmlDiscussion(std::span<const uint32_t> APossessions, bool AAvecHistorique,
                              uint32_t AVisiteur, TypeGenreIndividuAuteur AGenreVisiteur,
                              TColor ABordure, TColor ACouleurMoi, TColor ACouleurBrouillon,
                              const QString &AGraphiqueGroupe, const QString &AGraphiqueFleche,
                              bool AToutAfficher) const;
    QString StrHtmlApercuMessage(uint32_t AMessage, const QString &AGraphique,
                                 const QString &ALegende) const;
    QString StrHtmlEnteteDiscussion(uint32_t AMessage, bool AAvecListe) const;

private:
    // The messages forwarded under each of AMessages, the list itself first, newest first.
    QList<uint32_t> MessagesEtTransferts(std::span<const uint32_t> AMessages) const;
    bool EstEmetteur(uint32_t AMessage, uint32_t ANumero, TypeGenreIndividuAuteur AGenre) const;

    TXiMessage &FMessages;
    TXiPossessionMessage &FPossessions;
    TXiDiscussionMessage &FDiscussions;
    TXiRelationMessageDocJointEtablissement &FDocumentsMessages;
    TXiDocJointEtablissement &FDocuments;
    TRequetesMessagerie &FRequetesMessagerie;
    TRequetesVisuProfesseur &FProfesseurs;
    TRequetesVisuPersonnel &FPersonnels;
    TRequetesVisuResponsable &FResponsables;
    TRequetesVisuEleve &FEleves;
    TRequetesVisuMaitreDeStage &FMaitresDeStage;
    TRequetesVisuInspecteurPedagogique &FInspecteurs;
    TXiEtiquetteMessage &FEtiquettes;
};
