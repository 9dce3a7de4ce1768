#include "services/feedback_mail.h"

namespace qv::svc {

void FeedbackMail::ContactDetails() {
    host_.trace("ContactDetails");
}

} // namespace qv::svc
