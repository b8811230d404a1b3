/*
 * Builds the table of comments with a single unique index, on the label.
 */
#include "school/eleves/CommentaireOrientation.h"

using namespace Qt::StringLiterals;

TXiCommentaireOrientation_Base::TXiCommentaireOrientation_Base()
    : TXiClientServeur(u"TXiCommentaireOrientation"_s) {
    FIndexLibelle = CreerIndex(true, {u"Libelle"_s});
}
